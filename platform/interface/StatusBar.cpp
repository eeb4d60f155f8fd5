/*
 * Lays a wrapped plain-text label over a Qt progress bar and keeps the maximum and the value as
 * floats, while the bar gets them cut to whole numbers. SetMaxValue decides whether the bar shows
 * progress or mere activity; in the second case SetTo remembers the value without moving the bar.
 */
#include <StatusBar.h>

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString Join(const char* a, const char* b) {
    QString s = QString::fromUtf8(a ? a : "");
    // Two spaces part the pieces, and only when both have text: a null or empty first piece leaves
    // the second alone.
    if (b && *b) s += (s.isEmpty() ? "" : "  ") + QString::fromUtf8(b);
    return s;
}

} // namespace

BStatusBar::BStatusBar(BRect frame, const char* name, const char* label, const char* trailing)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW, new QWidget) {
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    text = new QLabel;
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    bar = new QProgressBar;
    bar->setTextVisible(false);
    layout->addWidget(text);
    layout->addWidget(bar);
    bar->setRange(0, 100);
    text->setText(Join(label, trailing));
}

void BStatusBar::SetMaxValue(float max) {
    maxValue = max;
    if (max <= 0)
        bar->setRange(0, 0);
    else
        bar->setRange(0, int(max));
}

void BStatusBar::SetTo(float v, const char* t, const char* trailing) {
    value = v;
    if (maxValue > 0) bar->setValue(int(v));
    // Two nulls leave the text alone, while an empty string clears it.
    if (t || trailing) text->setText(Join(t, trailing));
}

void BStatusBar::Reset(const char* label, const char* trailing) {
    maxValue = 100;
    value = 0;
    bar->setRange(0, 100);
    bar->setValue(0);
    text->setText(Join(label, trailing));
}

const char* BStatusBar::Text() const {
    // The returned pointer lasts until the next call refills textCopy.
    textCopy = text->text().toStdString();
    return textCopy.c_str();
}
