// Runs the real program in the test process: a fresh program folder in a temporary directory
// (with the built skins, help document and about picture), a temporary home folder, and the
// seams that stand in for the person (alerts, file panels, the desktop's opener) and the
// machine (serial ports). Start() creates the application as main() does; TearDown closes every
// window, deletes the application and empties the store.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <gtest/gtest.h>

#include <Alert.h>
#include <SupportDefs.h>

#include "BookChange.h"

class BWindow;
class MainView;
class MainWindow;
class MyColumnListView;
class VindaraApp;
class QImage;

// A contact as a test writes it.
struct Contact {
    std::string name;
    std::string tel;
    char location = 'h';
    std::string note;
};

class ProgramFixture : public ::testing::Test {
public:
    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::string ReadFile(const std::string& path);

protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the application in the program folder and handles what it posted; the main
    // window is then shown. Prepare the folder (Config, skins, serial ports) before.
    void Start();

    // Paths of the temporary program folder and home folder.
    std::string ProgramPath(const std::string& relative = "") const;
    std::string HomePath(const std::string& relative = "") const;
    // The user's folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME) and temporary folder ($TMPDIR), all
    // fresh and inside the test's folder.
    std::string ConfigHome(const std::string& relative = "") const;
    std::string DataHome(const std::string& relative = "") const;
    std::string TempFolder() const;
    std::string SkinFolder(const std::string& skin) const;
    // A copy of the Default skin under another name, without the files named.
    std::string MakeSkin(const std::string& name, const std::vector<std::string>& without = {});

    // The alerts asked so far, and the answers to give: each alert takes the next queued
    // button index, or button 0 when the queue is empty.
    std::vector<AlertRecord> alerts;
    std::deque<int32> answers;
    // Queued as an answer: the person presses Escape (the alert's Escape button, or button 0).
    static constexpr int32 kEscape = -100;
    // Paths the help command handed to the desktop.
    std::vector<std::string> opened;
    // Serial ports the machine offers; set before Start().
    void SetSerialPorts(const std::vector<std::string>& ports);

    VindaraApp* app = nullptr;
    MainWindow* Main() const;
    MainView* View() const;
    MyColumnListView* List() const;
    // Posts to the main window (as the menus, buttons and application do) and handles it.
    void Send(uint32 what);
    void Send(const class BMessage& message);
    // Puts the contacts into the store (sorted by name, as the store keeps them) and rebuilds
    // the rows, as a load followed by 'refr' does. Saved is left as it was.
    void FillStore(const std::vector<Contact>& contacts);
    // The contacts named "Contact 0", "Contact 1", ... with numbers "555-0", "555-1", ...
    void FillNumbered(int32 count);
    // Windows other than the main one that are open now.
    std::vector<BWindow*> OtherWindows() const;
    // The most recently opened of the windows of class W, or null.
    template <typename W> W* Newest() const {
        W* found = nullptr;
        for (BWindow* window : OtherWindows())
            if (auto* w = dynamic_cast<W*>(window)) found = w;
        return found;
    }
    // The selected rows, lowest first.
    std::vector<int32> SelectedRows() const;
    // A click of the primary mouse button in the middle of the view, as a person makes it.
    static void Click(class BView* view);
    // A click on a row of the contact list, with Ctrl held when `ctrl` (which toggles it).
    void ClickRow(int32 row, bool ctrl = false);
    // A drag of a row as a person makes it: a press on the row, a move of a few pixels with the
    // button down, and the release; with `cursor` (list coordinates) the pointer rests there
    // meanwhile. Returns where the press was, in list coordinates.
    QPoint DragRow(int32 row, std::optional<QPoint> cursor = std::nullopt);
    // The text of the Name column of every row, top to bottom.
    std::vector<std::string> RowNames() const;
    // Chooses the menu command, then answers its one panel with these paths.
    void ChooseAndConfirm(uint32 what, const std::vector<std::string>& paths);
    // What the platform posts when files are dropped on the main window.
    void DropFiles(const std::vector<std::string>& paths);
    // The main window as the screen shows it.
    QImage Grab() const;

private:
    static const std::vector<std::pair<const char*, const char*>>& userFolders();
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
    std::string root;
    std::string program;
    std::string home;
};

// The fixture with the program already started.
class RunningProgram : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }
};
