// The main window's only view: the menu bar (File, Skins, Dial, ?), the contact list and the
// five picture buttons of the current skin. The menus are built here, once; the buttons and the
// view colour come from its Skin, the rows from Refresh.
#pragma once

#include <View.h>

#include <memory>
#include <string>

#include "Item.h"
#include "Skin.h"
#include "contact_search.h"

class BMenu;
class BTextControl;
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

    // Find as you type: StartFind shows the find field under the list and puts the typing
    // there; each change of its text (FindChanged) narrows the rows to the contacts that hold
    // it, keeping the selected contact selected when it is still shown; EndFind (Escape)
    // shows every contact again, the selected one still selected and in view. While a find
    // is open, a rebuild keeps the rows narrowed.
    void StartFind();
    void FindChanged();
    void EndFind();
    bool Finding() const { return finding; }
    BTextControl* FindField() const { return findField; }
    BView* NoMatchNotice() const { return noMatch; }

    // Escape in the find field ends the find; Enter or the down arrow go to the rows.
    void KeyDown(const char* bytes, int32 numBytes) override;

    MyColumnListView* List() const { return list; }
    // Each column's width now, for the settings.
    std::vector<float> ColumnWidths() const;
    BMenuBar* MenuBar() const { return menuBar; }
    // File > Recent Books: an item for each book, newest first.
    void ShowRecentBooks(const std::vector<std::string>& books);
    BMenu* RecentMenu() const { return recentMenu; }
    BPictureButton* Button(int32 index) const { return skin.Button(index); }

private:
    void BuildMenuBar();
    BMenu* BuildSkinsMenu();
    static void AddSkinItems(BMenu* menu, const BPath& folder);
    BMenu* BuildDialMenu();
    void BuildList();
    void BuildFindField();
    // Adds a row for every contact, or for the find's matches while a find is open.
    void AddRows();
    // Makes the rows those of matches, keeping the rows of contacts still shown.
    void ShowMatches();
    // Empties the list, keeping the records and marks the next rows show.
    void RemoveRows();
    void SelectContact(int32 index);
    void FitColumns();
    // "No contact matches" over the list while a find shows no contact.
    void ShowWhetherAnyMatch();

    MyColumnListView* list = nullptr;
    BView* listContainer = nullptr;
    BTextControl* findField = nullptr;
    BView* noMatch = nullptr;
    bool finding = false;
    bool columnsChosen = false; // widths came from the settings
    ContactSearch search;
    std::vector<int32_t> matches;
    std::string narrowedBy; // the text matches answer
    BMenuBar* menuBar = nullptr;
    BMenu* recentMenu = nullptr;
    Skin skin{this};
    // What the rows show, kept readable while they live: the store's records and the marks.
    std::shared_ptr<const void> heldRecords;
    std::unique_ptr<Item::Marks> marks;
};
