#include <MenuBar.h>

#include <QShortcut>
#include <QMenu>
#include <QMenuBar>

#include "Mnemonics.h"

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout,
                   bool resizeToFit)
    : BView(frame, name, resizingMode, B_WILL_DRAW, new QMenuBar),
      bar(static_cast<QMenuBar*>(Widget())), resizeToFit(resizeToFit) {
    // The bar stays in the window even on desktops that offer a global menu.
    bar->setNativeMenuBar(false);
    // F10 opens the first menu, as on the other desktop programs; the arrows go on from there.
    // (A QShortcut, not an action: the bar would show an action as one more menu.)
    auto* open = new QShortcut(QKeySequence(Qt::Key_F10), bar, nullptr, nullptr,
                               Qt::WindowShortcut);
    QObject::connect(open, &QShortcut::activated, bar, [this] {
        if (!menus.empty()) bar->setActiveAction(menus.front()->qmenu->menuAction());
    });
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
    std::vector<QString> names;
    for (BMenu* each : menus)
        names.push_back(QString::fromUtf8(each->Name()));
    QStringList marked = mnemonics::Marked(names);
    for (size_t i = 0; i < menus.size(); i++)
        menus[i]->qmenu->setTitle(marked[qsizetype(i)]);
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
