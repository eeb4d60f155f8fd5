// The menu bar of a window: a view that lays its menus out in a row and takes the height that
// its items need (its width stays the frame's). The bar owns its menus. Each menu opens with
// Alt and a character of its name (see Mnemonics.h), and F10 opens the first one.
#pragma once

#include <vector>

#include <Menu.h>
#include <View.h>

class QMenuBar;

class BMenuBar : public BView {
public:
    BMenuBar(BRect frame, const char* name,
             uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
             menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
    ~BMenuBar() override;

    // Takes ownership of the menu.
    bool AddItem(BMenu* menu);
    BMenu* SubmenuAt(int32 index) const;
    int32 CountItems() const { return int32(menus.size()); }

private:
    void fitToItems();

    QMenuBar* bar;
    std::vector<BMenu*> menus;
    bool resizeToFit;
};
