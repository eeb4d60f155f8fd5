// One command of a menu: a label, a message, an optional shortcut and a mark. Choosing it (by
// the mouse or by its shortcut, Ctrl with the letter) posts a copy of its message to the
// window that holds the menu bar; in a radio-mode menu it also becomes the marked item.
#pragma once

#include <string>

#include <Invoker.h>

class BMenu;
class QAction;

class BMenuItem : public BInvoker {
public:
    // Takes ownership of the message. A shortcut of 0 means none; modifiers other than the
    // command key (Ctrl) are added to it.
    BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    // An item that opens the submenu, labelled with its name; the item owns it.
    explicit BMenuItem(BMenu* submenu);
    ~BMenuItem() override;
    BMenu* Submenu() const { return submenu; }

    const char* Label() const { return label.c_str(); }
    char Shortcut(uint32* modifiers = nullptr) const;
    void SetMarked(bool marked);
    bool IsMarked() const { return marked; }
    BMenu* Menu() const { return menu; }

    status_t Invoke(BMessage* message = nullptr) override;

    // Platform use: the Qt action that shows the item.
    QAction* Action() const { return action; }

protected:
    BHandler* DefaultTarget() const override;

private:
    friend class BMenu;
    void chosen();

    std::string label;
    char shortcut;
    uint32 modifiers;
    bool marked = false;
    bool command = false; // a command of its menu, never one of its choices
    BMenu* menu = nullptr;
    BMenu* submenu = nullptr;
    QAction* action;
};
