// The main window's only view: the menu bar (File, Skins, Dial, ?), the contact list and the
// five picture buttons of the current skin. The menus are built here, once; the buttons and the
// view colour come from SkinVindara (skin.cpp), the rows from Refresh.
#pragma once

#include <string>

#include <View.h>

class BBitmap;
class BMenu;
class BMenuBar;
class BPicture;
class BPictureButton;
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
    BPictureButton* Button(int32 index) const { return buttons[index]; }

private:
    enum SkinResult { kApplied, kIncomplete };

    void BuildMenuBar();
    BMenu* BuildFileMenu();
    BMenu* BuildSkinsMenu();
    BMenu* BuildDialMenu();
    BMenu* BuildHelpMenu();
    void BuildList();

    void RemoveButtons();
    SkinResult ApplySkin(const std::string& folder, std::string* missing);
    bool ReadColor(const std::string& folder);
    SkinResult BuildButtons(const std::string& folder, std::string* missing);
    SkinResult CheckOtherFiles(const std::string& folder, std::string* missing);
    BPicture* RecordState(const std::string& file, const BBitmap* fallback, BBitmap** loaded,
                          const char* label, float bitmapX, float labelX);
    void AddButton(int32 index, BPicture* off, BPicture* on);
    void BuildLabelOnlyButtons(bool colorRead);
    void Finish();

    MyColumnListView* list = nullptr;
    BMenuBar* menuBar = nullptr;
    // addButton, editButton, deleteButton, noteButton, dialButton
    BPictureButton* buttons[5] = {};
    bool firstSkin = true;
};
