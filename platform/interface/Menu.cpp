/*
 * Keeps each row twice: as an item in the menu's own lists and as an action in the QMenu that
 * shows it. Items come first, then a separator, then the commands. Adding or removing a row
 * relabels all of them, because the underlined keys are shared out over the whole menu.
 */
#include <Menu.h>

#include <QAction>
#include <QMenu>
#include <algorithm>

#include <MenuItem.h>

#include "Mnemonics.h"

BMenu::BMenu(const char* name, menu_layout)
    : name(name ? name : ""), qmenu(new QMenu(mnemonics::Marked({QString::fromUtf8(Name())})[0])) {}

BMenu::~BMenu() {
    for (BMenuItem* item : items)
        delete item;
    for (BMenuItem* item : commands)
        delete item;
    // Goes last: a submenu's QMenu is a child of this one, so deleting this one first would
    // destroy it under the submenu that still has to delete it.
    delete qmenu;
}

bool BMenu::AddItem(BMenuItem* item) {
    if (!item || item->menu) return false;
    item->menu = this;
    items.push_back(item);
    if (commandsLine)
        qmenu->insertAction(commandsLine, item->action);
    else
        qmenu->addAction(item->action);
    // Applied again now that the menu is known: in radio mode a marked newcomer unmarks the
    // others, and an unmarked one gets its check mark place.
    item->SetMarked(item->marked);
    markMnemonics();
    return true;
}

bool BMenu::AddItem(BMenu* submenu) {
    if (!submenu || submenu->bar || submenu->parent) return false;
    submenu->parent = this;
    // The flags are passed on because setParent alone would reset them, and the submenu would no
    // longer be a popup.
    submenu->qmenu->setParent(qmenu, submenu->qmenu->windowFlags());
    return AddItem(new BMenuItem(submenu));
}

bool BMenu::RemoveItems(int32 index, int32 count, bool deleteItems) {
    if (index < 0 || size_t(index) >= items.size() || count < 0) return false;
    auto first = items.begin() + index;
    // With 5 items, index 3 and count 10, min(10, 2) takes out items 3 and 4.
    auto last = first + std::min<std::ptrdiff_t>(count, items.end() - first);
    std::vector<BMenuItem*> gone(first, last);
    items.erase(first, last);
    for (BMenuItem* item : gone) {
        qmenu->removeAction(item->action);
        // AddItem refuses an item that has a menu.
        item->menu = nullptr;
        if (deleteItems) delete item;
    }
    markMnemonics();
    return true;
}

void BMenu::SetEnabled(bool enabled) {
    qmenu->menuAction()->setEnabled(enabled);
}

bool BMenu::IsEnabled() const {
    return qmenu->menuAction()->isEnabled();
}

BMenuBar* BMenu::Supermenu() const {
    return bar ? bar : parent ? parent->Supermenu() : nullptr;
}

bool BMenu::AddCommandItem(BMenuItem* item) {
    if (!item || item->menu) return false;
    item->menu = this;
    item->command = true;
    commands.push_back(item);
    // Made with the first command. Later items are inserted before it, so the order of the calls
    // does not matter.
    if (!commandsLine) commandsLine = qmenu->addSeparator();
    qmenu->addAction(item->action);
    item->SetMarked(false);
    markMnemonics();
    return true;
}

// The items and the commands share the menu, and so its keys.
void BMenu::markMnemonics() {
    std::vector<BMenuItem*> shown = items;
    shown.insert(shown.end(), commands.begin(), commands.end());
    std::vector<QString> labels;
    for (BMenuItem* item : shown)
        labels.push_back(QString::fromUtf8(item->Label()));
    QStringList marked = mnemonics::Marked(labels);
    for (size_t i = 0; i < shown.size(); i++)
        shown[i]->action->setText(marked[qsizetype(i)]);
}

BMenuItem* BMenu::ItemAt(int32 index) const {
    if (index < 0 || size_t(index) >= items.size()) return nullptr;
    return items[size_t(index)];
}

void BMenu::SetRadioMode(bool on) {
    radioMode = on;
    for (BMenuItem* item : items)
        item->action->setCheckable(on || item->marked);
}

BMenuItem* BMenu::FindMarked() const {
    for (BMenuItem* item : items)
        if (item->IsMarked()) return item;
    return nullptr;
}
