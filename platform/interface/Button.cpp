#include <Button.h>

#include <QPushButton>

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags,
               new QPushButton(QString::fromUtf8(label ? label : ""))) {
    auto* button = static_cast<QPushButton*>(Widget());
    // Enter presses the button that has the focus (Space does too); never another one.
    button->setAutoDefault(true);
    button->setDefault(false);
    // Taken from the keyboard only: a click leaves the focus where it was.
    button->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::TabFocus : Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, [this] { Invoke(); });
}
