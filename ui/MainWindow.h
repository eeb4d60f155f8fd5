// The main window: the program's one document window and its controller. The menus, buttons
// and list of its MainView, and the application, send it command messages; it carries them out
// on the store, the list, child windows, file panels, alerts, the help document and dialing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Window.h>

class BPathMonitor;
class BookFiles;
class MainView;
class PrintController;
class SyncController;

class MainWindow : public BWindow {
public:
    explicit MainWindow(BRect frame);
    ~MainWindow() override;
    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void DispatchMessage(BMessage* message, BHandler* target) override;

    // Shows the book's name and whether it has unsaved changes in the title, and watches that
    // book's file for other programs' changes (FileChangedOnDisk).
    void UpdateTitle();

    MainView* View() const { return mainView; }
    SyncController* Sync() const { return sync.get(); }

    BookFiles* Files() const { return files.get(); }

    // A child window's frame: rect moved by (dx, dy) from this window's top left corner.
    BRect ChildFrame(BRect rect, float dx, float dy) const;

private:
    void KeepLayout() const;

    int32 FirstSelected() const;
    void OpenAdd();
    void OpenEdit();
    void OpenNote();
    void OpenAbout();
    void DialSelected();
    void DialChosen(BMessage* message);
    void DialNumber(BMessage* message);
    void Dial(const std::string& number, const std::string& contact, bool outside);
    void DeleteSelected();
    void SelectIndex(BMessage* message);
    void SelectContact(int32 index);
    void ChangeSkin(BMessage* message);
    void ChangePort(BMessage* message);
    void ChangeDialer(BMessage* message);
    void OpenHelp();
    void RefreshRows();
    // Another program may have changed the book's file: the store takes its changes in (a
    // merge, as Save makes it), keeping the selection; with unsaved changes of the window's
    // own, a notice says what was kept.
    void FileChangedOnDisk();
    void FollowBook();
    void ShowRecentBooks();
    void OpenRecent(BMessage* message);

    MainView* mainView;
    std::unique_ptr<BookFiles> files;
    std::unique_ptr<SyncController> sync;
    std::unique_ptr<BPathMonitor> bookMonitor; // watches the book's file, while it has one
    std::unique_ptr<PrintController> print;
    std::optional<unsigned> recentShown; // the changes of the recent books the menu shows
};
