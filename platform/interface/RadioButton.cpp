#include <RadioButton.h>

#include <QRadioButton>
#include <algorithm>

// Qt makes radio buttons with the same parent widget exclusive, and every view's widget is a
// child of its parent view's widget: so siblings exclude each other and nothing else.
BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
                           uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags,
               new QRadioButton(QString::fromUtf8(label ? label : ""))) {
    auto* button = static_cast<QRadioButton*>(Widget());
    // Taken from the keyboard only: a click leaves the focus where it was.
    button->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::TabFocus : Qt::NoFocus);
    QObject::connect(button, &QRadioButton::toggled,
                     [this](bool on) { SetValueNoUpdate(on ? B_CONTROL_ON : B_CONTROL_OFF); });
    QObject::connect(button, &QRadioButton::clicked, [this] { Invoke(); });
    ResizeTo(frame.Width(), float(std::max(button->sizeHint().height() - 1, int(frame.Height()))));
}

void BRadioButton::SetValue(int32 newValue) {
    auto* button = static_cast<QRadioButton*>(Widget());
    bool on = newValue != B_CONTROL_OFF;
    if (on == button->isChecked()) return;
    if (on) {
        button->setChecked(true); // switches the checked sibling off
    } else {
        // An exclusive button refuses to be switched off by itself.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}
