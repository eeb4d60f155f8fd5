/*
 * Ties a label, a message and a shortcut to a QAction. When Qt triggers the action, chosen()
 * settles the mark and then invokes the message, which goes by default to the window found by
 * climbing from the menu to its bar. An item for a submenu borrows the action of that menu and is
 * not connected, so opening it sends nothing.
 */
#include <MenuItem.h>

#include <QAction>
#include <QMenu>
#include <QKeySequence>
#include <cctype>

#include <InterfaceDefs.h>
#include <Menu.h>
#include <MenuBar.h>
#include <Window.h>

#include "Mnemonics.h"

namespace {

QKeySequence shortcutSequence(char key, uint32 modifiers) {
    QString text = "Ctrl+";
    if (modifiers & B_SHIFT_KEY) text += "Shift+";
    if (modifiers & B_OPTION_KEY) text += "Alt+";
    // 's' with B_SHIFT_KEY gives "Ctrl+Shift+S". The cast is needed because toupper is undefined
    // for negative char values.
    text += QChar(std::toupper(static_cast<unsigned char>(key)));
    return QKeySequence(text, QKeySequence::PortableText);
}

} // namespace

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BInvoker(message), label(label ? label : ""), shortcut(shortcut), modifiers(modifiers),
      action(new QAction(mnemonics::Marked({QString::fromUtf8(Label())})[0])) {
    if (shortcut) {
        action->setShortcut(shortcutSequence(shortcut, modifiers));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, action, [this] { chosen(); });
}

BMenuItem::BMenuItem(BMenu* submenu)
    : BInvoker(nullptr), label(submenu ? submenu->Name() : ""), shortcut(0), modifiers(0),
      submenu(submenu), action(submenu ? submenu->QtMenu()->menuAction() : new QAction) {}

BMenuItem::~BMenuItem() {
    // A submenu's action is its menu's own.
    if (submenu)
        delete submenu;
    else
        delete action;
}

char BMenuItem::Shortcut(uint32* outModifiers) const {
    // The constructor stores only the extra modifiers, so the command key is added here.
    if (outModifiers) *outModifiers = modifiers | B_COMMAND_KEY;
    return shortcut;
}

void BMenuItem::SetMarked(bool on) {
    if (command) on = false;
    // The others are unmarked with false, which skips this loop, so the calls nest only one deep.
    if (on && menu && menu->IsRadioMode())
        for (BMenuItem* other : menu->items)
            if (other != this) other->SetMarked(false);
    marked = on;
    // Comes before setChecked, as Qt shows a check only on a checkable action.
    action->setCheckable(on || (menu && menu->IsRadioMode() && !command));
    action->setChecked(on);
}

void BMenuItem::chosen() {
    // Qt has toggled a checkable action already; the mark follows the menu's rule instead.
    if (menu && menu->IsRadioMode() && !command)
        SetMarked(true);
    else
        action->setChecked(marked);
    // Comes last, so the mark is already settled when the message is sent.
    Invoke();
}

status_t BMenuItem::Invoke(BMessage* message) {
    return BInvoker::Invoke(message);
}

BHandler* BMenuItem::DefaultTarget() const {
    if (!menu || !menu->Supermenu()) return nullptr;
    return menu->Supermenu()->Window();
}
