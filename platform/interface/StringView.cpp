/*
 * Shows a string in a plain-text label and grows the frame to the font's height: a hint of 17
 * pixels gives at least 16, as both edges count.
 */
#include <StringView.h>

#include <QLabel>
#include <algorithm>

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode,
                         uint32 flags)
    : BView(frame, name, resizingMode, flags, new QLabel(QString::fromUtf8(text ? text : ""))) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ResizeTo(frame.Width(), float(std::max(label->sizeHint().height() - 1, int(frame.Height()))));
}
