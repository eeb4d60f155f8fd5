#include <Menu.h>

#include <QAction>
#include <QMenu>

#include <MenuItem.h>

BMenu::BMenu(const char* name, menu_layout)
    : name(name ? name : ""),
      qmenu(new QMenu(QString::fromUtf8(this->name.c_str()).replace('&', "&&"))) {}

BMenu::~BMenu() {
    for (BMenuItem* item : items)
        delete item;
    for (BMenuItem* item : commands)
        delete item;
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
    item->SetMarked(item->marked);
    return true;
}

bool BMenu::AddCommandItem(BMenuItem* item) {
    if (!item || item->menu) return false;
    item->menu = this;
    item->command = true;
    commands.push_back(item);
    if (!commandsLine) commandsLine = qmenu->addSeparator();
    qmenu->addAction(item->action);
    item->SetMarked(false);
    return true;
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
