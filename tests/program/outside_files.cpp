// Files from outside that are no phone book at all: pipes, folders and huge files reach the
// program through every door (Load, a document, a drop, Import, the skin, the settings), and
// each is refused at once with a notice that names the file and the reason; nothing changes.
#include "ProgramFixture.h"

#include "data.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <AppDefs.h>
#include <FilePanel.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>

#include "EventLoop.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"
#include "vindara.h"
#include <TestingHooks.h>

namespace fs = std::filesystem;

namespace {

struct BadFile {
    const char* what;
    std::string name;
    const char* reason;
};

struct Door {
    const char* what;
    uint32 code;       // the message that brings the file in
    bool toMainWindow; // a drop reaches the main window, the rest the application
};

class OutsideFiles : public RunningProgram {
protected:
    // Files named like phone books, so that every door reads them.
    std::vector<BadFile> MakeBadFiles() {
        std::string fifo = HomePath("pipe.pbk");
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        fs::create_directory(HomePath("folder.pbk"));
        std::string huge = HomePath("huge.pbk");
        int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
        EXPECT_EQ(ftruncate(fd, off_t(2) << 30), 0); // 2 GB of nothing, no block written
        close(fd);
        return {{"pipe", fifo, "not a regular file"},
                {"folder", HomePath("folder.pbk"), "it is a folder"},
                {"huge sparse file", huge, "larger than 128 MB"}};
    }
    // Brings the file at path in through door, as the panel, the desktop or a drop would.
    void BringIn(const Door& door, const std::string& path) {
        BMessage message(door.code);
        entry_ref ref(path.c_str());
        message.AddRef("refs", &ref);
        if (door.toMainWindow || door.code != B_REFS_RECEIVED) // a drop, or a panel's answer
            Send(message);
        else
            app->PostMessage(&message);
        ProcessEvents();
    }
    // A file of the phone book type at path, holding bytes.
    void WriteTypedBook(const std::string& path, const std::string& bytes) {
        WriteFile(path, bytes);
        BNode node(path.c_str());
        BNodeInfo(&node).SetType("text/Vindara");
    }
};

TEST_F(OutsideFiles, AreRefusedThroughEveryDoorWithTheirNameAndReason) {
    const Door doors[] = {
        {"Load", MSG_LOAD, false},
        {"document", B_REFS_RECEIVED, false},
        {"drop", B_SIMPLE_DATA, true},
        {"Import", MSG_IMPORT, false},
    };
    std::vector<BadFile> files = MakeBadFiles();
    for (const Door& door : doors) {
        for (const BadFile& file : files) {
            database->Free();
            FillStore({{"Kept", "1", 'h', ""}});
            database->path = HomePath("kept.pbk");
            Saved = true;
            alerts.clear();
            BringIn(door, file.name);
            std::string where = std::string(door.what) + " of " + file.what;
            ASSERT_EQ(alerts.size(), 1u) << where;
            EXPECT_NE(alerts[0].text.find(file.name), std::string::npos) << alerts[0].text;
            EXPECT_NE(alerts[0].text.find(file.reason), std::string::npos) << alerts[0].text;
            ASSERT_EQ(database->count, 1) << where;
            EXPECT_STREQ(database->people[0]->name, "Kept") << where;
            EXPECT_EQ(database->path, HomePath("kept.pbk")) << where;
            EXPECT_EQ(List()->CountItems(), 1) << where;
            EXPECT_TRUE(Saved) << where;
        }
    }
}

// A phone book with one bad record empties the store, and a plain save must not then write
// the empty store over the file: the failed load forgets it, and Save asks where instead.
TEST_F(OutsideFiles, ASaveAfterAFailedLoadNeverWritesOverTheFile) {
    const std::string bad = "Ann\n1\nh\n\n\nBob\n\nh\n\n\n";
    const Door doors[] = {{"Load", MSG_LOAD, false}, {"drop", B_SIMPLE_DATA, true}};
    for (const Door& door : doors) {
        std::string path = HomePath("one bad record.pbk");
        WriteTypedBook(path, bad);
        database->Free();
        FillStore({{"Kept", "1", 'h', ""}});
        Saved = true;
        alerts.clear();
        BringIn(door, path);
        ASSERT_EQ(alerts.size(), 1u) << door.what;
        EXPECT_EQ(database->count, 0) << door.what;
        EXPECT_TRUE(database->path.empty()) << door.what;
        size_t before = FilePanelsShownForTesting().size();
        Send(MSG_SAVE);
        EXPECT_EQ(ReadFile(path), bad) << door.what;
        EXPECT_EQ(FilePanelsShownForTesting().size(), before + 1) << door.what; // Save asks where
    }
}

// A name that is not UTF-8 (here Latin-1) is bytes all the way: opened, shown as loaded, and
// saved back under exactly that name.
TEST_F(OutsideFiles, ANameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes) {
    const Door doors[] = {{"document", B_REFS_RECEIVED, false}, {"drop", B_SIMPLE_DATA, true}};
    for (const Door& door : doors) {
        std::string path = HomePath("caf\xE9 " + std::string(door.what) + ".pbk");
        WriteTypedBook(path, "Ann\n1\nh\n\n\n");
        Saved = true;
        alerts.clear();
        BringIn(door, path);
        EXPECT_TRUE(alerts.empty()) << door.what;
        EXPECT_EQ(database->path, path) << door.what;
        ASSERT_EQ(database->count, 1) << door.what;
        List()->Select(0, false);
        Send(MSG_DELETE);
        Send(MSG_SAVE);
        EXPECT_EQ(ReadFile(path), "") << door.what;
        EXPECT_TRUE(Saved) << door.what;
    }
}

// The file panel lists and chooses a name that is not UTF-8 as its bytes: Load reads that book,
// and Save As writes over another such file once the person says to replace it.
TEST_F(OutsideFiles, TheFilePanelsChooseANameThatIsNotUtf8) {
    const std::string ecrit = std::string(1, '\xE9') + "crit.pbk"; // Latin-1 "écrit"
    std::string book = HomePath("caf\xE9.pbk"), other = HomePath(ecrit);
    WriteTypedBook(book, "Ann\n1\nh\n\n\n");
    WriteFile(other, "old");
    auto panel = [] {
        QDialog* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "filePanel" && w->isVisible()) found = qobject_cast<QDialog*>(w);
        return found;
    };
    // Goes to the home folder, clicks the row shown for `name`, then the button.
    auto choose = [&](const std::string& name, const QString& button) {
        QDialog* dialog = panel();
        ASSERT_NE(dialog, nullptr);
        auto* folder = dialog->findChild<QLineEdit*>("folder");
        folder->setText(QString::fromStdString(HomePath()));
        QTest::keyClick(folder, Qt::Key_Return);
        auto* list = dialog->findChild<QTreeWidget*>("entries");
        auto rows = list->findItems(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                    Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows[0]).center());
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == button) QTest::mouseClick(b, Qt::LeftButton);
    };
    Saved = true;
    Send(MSG_LOAD);
    choose("caf\xE9.pbk", "Open");
    ASSERT_TRUE(WaitUntil([&] { return database->count == 1; }));
    EXPECT_EQ(database->path, book);
    EXPECT_TRUE(alerts.empty());

    Send(MSG_SAVE_AS);
    choose(ecrit, "Save");
    QMessageBox* question = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (question = panel()->findChild<QMessageBox*>()); }));
    for (QPushButton* b : question->findChildren<QPushButton*>())
        if (b->text() == "Replace") QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return database->path == other; }));
    EXPECT_EQ(ReadFile(other), "Ann\n1\nh\n\n\n");
    EXPECT_TRUE(Saved);
}

} // namespace

// Start-up must not wait on a pipe in place of the settings or of a skin's picture or colour.
class OutsideFilesAtStart : public ProgramFixture {};

TEST_F(OutsideFilesAtStart, PipesInPlaceOfSettingsAndSkinFilesDoNotHangTheStart) {
    const char* places[] = {"Config", "Skins/Default/AddB", "Skins/Default/Note",
                            "Skins/Default/Color"};
    for (const char* place : places) {
        fs::remove(ProgramPath(place));
        ASSERT_EQ(mkfifo(ProgramPath(place).c_str(), 0600), 0) << place;
    }
    Start(); // returns: nothing waited for a writer on the pipes
    EXPECT_EQ(SkinPath.String(), ProgramPath("Skins/Default"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(
        alerts[0].text.find(ProgramPath("Skins/Default/Color") + " (it is not a regular file)"),
        std::string::npos)
        << alerts[0].text;
}
