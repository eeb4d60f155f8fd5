// The main window's only view: the menu bar (File, Skins, Dial, ?), the contact list and the
// five picture buttons of the current skin. The menus are built here, once; the buttons and the
// view colour come from its Skin, the rows from Refresh.
#pragma once

#include <View.h>

#include <memory>

#include "Item.h"
#include "Skin.h"

class BMenu;
class BPath;
class BMenuBar;
class MyColumnListView;

class MainView : public BView {
public:
    explicit MainView(BRect frame);

    // Applies the skin named by SkinPath (the default skin when it is incomplete), then
    // rebuilds the rows.
    void SkinVindara();
    // Rebuilds every row from the store, selects row 0 and gives the list the focus.
    void Refresh();
    // Empties the list and destroys its rows.
    void DeleteRows();

    MyColumnListView* List() const { return list; }
    BMenuBar* MenuBar() const { return menuBar; }
    BPictureButton* Button(int32 index) const { return skin.Button(index); }

private:
    void BuildMenuBar();
    BMenu* BuildEditMenu();
    BMenu* BuildSkinsMenu();
    static void AddSkinItems(BMenu* menu, const BPath& folder);
    BMenu* BuildDialMenu();
    void BuildList();

    MyColumnListView* list = nullptr;
    BMenuBar* menuBar = nullptr;
    Skin skin{this};
    // What the rows show, kept readable while they live: the store's records and the marks.
    std::shared_ptr<const void> heldRecords;
    std::unique_ptr<Item::Marks> marks;
};
