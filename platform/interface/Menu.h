// A menu of a menu bar: its items in a column. In radio mode exactly the chosen item is marked.
// The menu owns its items. Commands (AddCommandItem) follow the items, set apart by a line.
// Every item gets an Alt key of its own, a character of its label underlined (see Mnemonics.h).
#pragma once

#include <string>
#include <vector>

#include <SupportDefs.h>

class BMenuBar;
class BMenuItem;
class QMenu;

enum menu_layout { B_ITEMS_IN_ROW, B_ITEMS_IN_COLUMN };

class BMenu {
public:
    explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
    virtual ~BMenu();
    BMenu(const BMenu&) = delete;
    BMenu& operator=(const BMenu&) = delete;

    const char* Name() const { return name.c_str(); }
    // Takes ownership of the item.
    bool AddItem(BMenuItem* item);
    // A menu of its own as an item, under its name: it opens from this one. Takes ownership.
    bool AddItem(BMenu* submenu);
    // Takes count items out from index on (fewer when the menu has fewer), destroying them
    // when deleteItems is true; false when index names no item.
    bool RemoveItems(int32 index, int32 count, bool deleteItems = true);
    // A disabled menu shows its name greyed and does not open.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    BMenuItem* ItemAt(int32 index) const;
    int32 CountItems() const { return int32(items.size()); }
    // A command beside the items rather than one of them: shown after them, set apart, never
    // marked (also in radio mode), and not counted by CountItems or ItemAt. Takes ownership.
    bool AddCommandItem(BMenuItem* item);
    // Radio mode shows every item with a check mark place and keeps exactly one marked.
    void SetRadioMode(bool on);
    bool IsRadioMode() const { return radioMode; }
    // The first marked item, or nullptr.
    BMenuItem* FindMarked() const;
    // The bar that holds the menu, or the menu that holds it as an item (its bar then).
    BMenuBar* Supermenu() const;

    // Platform use: the Qt menu that shows the items.
    QMenu* QtMenu() const { return qmenu; }

private:
    friend class BMenuBar;
    friend class BMenuItem;
    void itemChosen(BMenuItem* item);
    void markMnemonics();

    std::string name;
    std::vector<BMenuItem*> items;
    std::vector<BMenuItem*> commands;
    class QAction* commandsLine = nullptr; // the line between the items and the commands
    bool radioMode = false;
    BMenuBar* bar = nullptr;
    BMenu* parent = nullptr; // the menu this one is an item of
    QMenu* qmenu;
};
