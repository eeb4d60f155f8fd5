#include <MenuBar.h>

#include <QMenu>
#include <QMenuBar>

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout,
                   bool resizeToFit)
    : BView(frame, name, resizingMode, B_WILL_DRAW, new QMenuBar),
      bar(static_cast<QMenuBar*>(Widget())), resizeToFit(resizeToFit) {
    // The bar stays in the window even on desktops that offer a global menu.
    bar->setNativeMenuBar(false);
    fitToItems();
}

BMenuBar::~BMenuBar() {
    for (BMenu* menu : menus)
        delete menu;
}

bool BMenuBar::AddItem(BMenu* menu) {
    if (!menu || menu->bar) return false;
    menu->bar = this;
    menus.push_back(menu);
    menu->qmenu->setParent(bar, menu->qmenu->windowFlags());
    bar->addMenu(menu->qmenu);
    fitToItems();
    return true;
}

BMenu* BMenuBar::SubmenuAt(int32 index) const {
    if (index < 0 || size_t(index) >= menus.size()) return nullptr;
    return menus[size_t(index)];
}

void BMenuBar::fitToItems() {
    if (!resizeToFit) return;
    ResizeTo(Frame().Width(), float(bar->sizeHint().height() - 1));
}
