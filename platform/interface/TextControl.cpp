/*
 * Builds a labelled line field from a QLabel and a QLineEdit inside one widget, placed by layOut
 * whenever that widget resizes or the divider moves. SetText records both the bytes it was given
 * and what the field made of them; Text compares the field with the latter to decide which to
 * return. Typing sends the modification message, and a text set by the program does not.
 */
#include <TextControl.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "Accessibility.h"
#include <Message.h>

namespace {

// The control's widget: a label and a field laid out by the control whenever it is resized.
class TextControlWidget : public QWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent*) override {
        // Empty until the constructor has created the label and the field, so an earlier resize
        // does nothing.
        if (onResize) onResize();
    }
};

} // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* initial,
                           BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new TextControlWidget),
      divider(frame.Width() / 2) {
    auto* box = static_cast<TextControlWidget*>(Widget());
    labelWidget = new QLabel(QString::fromUtf8(Label()), box);
    field = new QLineEdit(box);
    labelWidget->setBuddy(field);
    field->setAccessibleName(accessibleNameOf(labelWidget->text()));
    SetText(initial);
    box->setFocusProxy(field);
    field->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::ClickFocus);
    box->onResize = [this] { layOut(); };
    QObject::connect(field, &QLineEdit::textEdited, field, [this] {
        if (modification) Invoke(modification.get());
    });
    int height = std::max(field->sizeHint().height(), labelWidget->sizeHint().height());
    ResizeTo(frame.Width(), float(std::max(height - 1, int(frame.Height()))));
    layOut();
}

void BTextControl::SetDivider(float position) {
    divider = position;
    layOut();
}

void BTextControl::layOut() {
    QWidget* box = Widget();
    // Keeps the split inside the control: with a width of 200 a divider of 250 becomes 200,
    // leaving the field no width.
    int split = std::clamp(int(divider), 0, box->width());
    labelWidget->setGeometry(0, 0, split, box->height());
    field->setGeometry(split, 0, box->width() - split, box->height());
}

const char* BTextControl::Text() const {
    text = field->text().toUtf8().toStdString();
    // Unchanged text goes back as the original bytes, even after typing that was undone by hand.
    if (text == shown) text = given;
    return text.c_str();
}

// The cursor goes to the start, so that a text longer than the field shows its beginning.
void BTextControl::SetText(const char* newText) {
    given = newText ? newText : "";
    field->setText(QString::fromUtf8(given.c_str()));
    field->setCursorPosition(0);
    // Read back from the field, not copied from given, because decoding can alter invalid bytes.
    shown = field->text().toUtf8().toStdString();
}

void BTextControl::SetModificationMessage(BMessage* message) {
    modification.reset(message);
}

void BTextControl::HideTyping(bool hide) {
    field->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
}
