// The four file panels of the File menu, confirmed as a person would, down to the
// application's load, save-as, import and export.
#include "ProgramFixture.h"

#include "data.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/xattr.h>

#include <AppDefs.h>
#include <Bitmap.h>
#include <FilePanel.h>
#include <Message.h>

#include "EventLoop.h"
#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"
#include "unarchive.h"
#include <TestingHooks.h>

namespace fs = std::filesystem;

namespace {

// The length comes from getxattr, not from a search for a zero byte, so flattened icons with zeros
// inside arrive whole. A missing attribute and a value longer than the buffer both come back as an
// empty string.
std::string attribute(const std::string& path, const char* name) {
    char buffer[65536];
    ssize_t n = getxattr(path.c_str(), name, buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, size_t(n));
}

} // namespace

class FilePanels : public RunningProgram {
protected:
    // Column 1 holds the name; column 0 is the note mark. The row is not range-checked, so a test
    // first asserts how many items the list has.
    std::string RowName(int32 row) { return static_cast<Item*>(List()->ItemAt(row))->Text(1); }
};

// sends is the code of the message the panel is set up to deliver when it is confirmed. Load,
// import and export reuse their own menu command; save-as uses the file panel's B_SAVE_REQUESTED
// instead.
struct PanelCase {
    uint32 command;
    file_panel_mode mode;
    uint32 sends;
};

TEST_F(FilePanels, EachCommandShowsItsPanelAndChangesNothingElse) {
    FillNumbered(2);
    // With changes marked as unsaved, any question about them would be recorded in alerts while
    // the panels open.
    Saved = false;
    const PanelCase cases[] = {{MSG_LOAD, B_OPEN_PANEL, MSG_LOAD},
                               {MSG_IMPORT, B_OPEN_PANEL, MSG_IMPORT},
                               {MSG_EXPORT, B_SAVE_PANEL, MSG_EXPORT},
                               {MSG_SAVE_AS, B_SAVE_PANEL, B_SAVE_REQUESTED}};
    for (const PanelCase& c : cases) {
        // Emptying the record first makes the size check below count only the panel of this
        // command.
        ClearFilePanelsShownForTesting();
        Send(c.command);
        ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
        EXPECT_EQ(FilePanelsShownForTesting()[0].mode, c.mode);
        EXPECT_EQ(FilePanelsShownForTesting()[0].what, c.sends);
        // The panel is closed before the next case starts, and the true result shows that there
        // was one to cancel.
        EXPECT_TRUE(CancelNewestFilePanelForTesting());
    }
    EXPECT_TRUE(alerts.empty()); // neither load nor import asks about unsaved changes
    EXPECT_EQ(database->count, 2);
    EXPECT_FALSE(Saved);
}

TEST_F(FilePanels, SaveAsWritesTheFileWithItsTypeAndTheSkinsIcons) {
    FillStore({{"Ann Lee", "555 1234", 'w', "met at work"}, {"Bob", "42", 'h', ""}});
    Saved = false;
    std::string file = HomePath("friends.pbk");
    ChooseAndConfirm(MSG_SAVE_AS, {file});
    EXPECT_TRUE(Saved);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(database->path, file);
    EXPECT_NE(ReadFile(file).find("Ann Lee"), std::string::npos);
    // attribute returns exactly the stored bytes, so a terminating zero saved along with the type
    // would make this comparison fail.
    EXPECT_EQ(attribute(file, "user.mime_type"), "text/Vindara");
    struct {
        const char* attribute;
        const char* skinFile;
        int32 edge;
    } icons[] = {{"user.BEOS:L:STD_ICON", "Bicon", 32}, {"user.BEOS:M:STD_ICON", "Sicon", 16}};
    for (const auto& icon : icons) {
        std::string flat = attribute(file, icon.attribute);
        // An absent attribute arrives here as an empty string and has to be caught by the null
        // check below, before the sizes are read. The unique_ptr owns the new bitmap.
        std::unique_ptr<BBitmap> stored(unflatten_bitmap(flat.data(), flat.size()));
        ASSERT_NE(stored, nullptr) << icon.attribute;
        // These are pixel counts, so the large icon gives 32, not the 31 its bounds would give as
        // a difference of edges.
        EXPECT_EQ(stored->PixelWidth(), icon.edge);
        EXPECT_EQ(stored->PixelHeight(), icon.edge);
        std::unique_ptr<BBitmap> skin(
            load_flat_bitmap((std::string(SkinPath.String()) + "/" + icon.skinFile).c_str()));
        ASSERT_NE(skin, nullptr);
        // The bytes are compared only if the skin's icon already uses the 8-bit palette. For an
        // icon in another colour space just the size is checked.
        if (skin->ColorSpace() == B_CMAP8) {
            EXPECT_EQ(std::memcmp(stored->Bits(), skin->Bits(), size_t(skin->BitsLength())), 0);
        }
    }
}

TEST_F(FilePanels, LoadReadsASavedPhoneBookIntoTheList) {
    FillStore({{"Carla", "7", 'h', "x"}, {"Ann", "1", 'w', ""}});
    std::string file = HomePath("book.pbk");
    ChooseAndConfirm(MSG_SAVE_AS, {file});
    // Emptying the list first means that the rows found later can only have come from the file.
    Send(MSG_NEW);
    ASSERT_EQ(List()->CountItems(), 0);
    Saved = false; // loading asks first; the person chooses "Don't save"
    // The answer must be waiting before the load begins, because the question comes up inside the
    // next call, once the panel is confirmed. Opening the panel alone asks nothing.
    answers = {2};
    ChooseAndConfirm(MSG_LOAD, {file});
    // The count covers the whole test, so it also shows that neither the save nor MSG_NEW raised
    // an alert.
    EXPECT_EQ(alerts.size(), 1u);
    ASSERT_EQ(List()->CountItems(), 2);
    // Carla was entered first, but the rows come back ordered by name.
    EXPECT_EQ(RowName(0), "Ann");
    EXPECT_EQ(RowName(1), "Carla");
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    EXPECT_TRUE(Saved);
}

TEST_F(FilePanels, LoadOfAFileOfAnotherTypeShowsTheAlertAndKeepsThePhoneBook) {
    FillNumbered(1);
    std::string file = HomePath("notes.txt");
    // The text has the shape of a contact entry, with name, number, location letter and bracketed
    // note, which leaves the type attribute set below as the reason for the refusal.
    WriteFile(file, "Ann\n1\nh\n[]\n\n");
    // The length 10 is that of text/plain without its terminating zero.
    setxattr(file.c_str(), "user.mime_type", "text/plain", 10, 0);
    ChooseAndConfirm(MSG_LOAD, {file});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The file you tried to Load is not\na valid Vindara File :(((");
    EXPECT_EQ(List()->CountItems(), 1);
}

TEST_F(FilePanels, ImportReadsACrLfFileAndLeavesItUnsaved) {
    std::string file = HomePath("dos.txt");
    std::string contents;
    // Builds five lines: name, number, location letter, note in brackets and an empty line, each
    // ended by CR-LF. The std::string on the right is what makes the plus a concatenation, since
    // line is a plain pointer.
    for (const char* line : {"Dora", "0123", "w", "[likes tea]", ""})
        contents += line + std::string("\r\n");
    WriteFile(file, contents);
    ChooseAndConfirm(MSG_IMPORT, {file});
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(List()->CountItems(), 1);
    EXPECT_EQ(RowName(0), "Dora");
    EXPECT_STREQ(static_cast<Item*>(List()->ItemAt(0))->Text(2), "WORK");
    // The number is kept as text, so its leading zero survives, and no carriage return from the
    // line end may stick to it.
    EXPECT_STREQ(database->people[0]->tel, "0123");
    EXPECT_FALSE(Saved);
}

TEST_F(FilePanels, ExportWritesCrLfLinesAndLeavesSavedAndTheFileAlone) {
    FillStore({{"Eve", "99", 'h', ""}});
    // A path that differs from the export target makes it visible if the export took over the
    // target as the phone book's own file.
    database->path = HomePath("own.pbk");
    std::string target = HomePath("export.txt");
    ChooseAndConfirm(MSG_EXPORT, {target});
    std::string written = ReadFile(target);
    EXPECT_NE(written.find("Eve\r\n99\r\nh\r\n"), std::string::npos);
    // Even an empty line gives CR, LF, CR, LF, so two LFs can touch only where a CR is missing.
    EXPECT_EQ(written.find("\n\n"), std::string::npos); // every line end is CR-LF
    EXPECT_TRUE(Saved);
    EXPECT_EQ(database->path, HomePath("own.pbk"));
}

TEST_F(FilePanels, SavingIntoAFolderThatCannotBeWrittenShowsWhereAndStaysUnsaved) {
    FillNumbered(1);
    Saved = false;
    // The /proc file system lets no one create files in it, not even root, so the save fails
    // whatever rights the test runs with.
    ChooseAndConfirm(MSG_SAVE_AS, {"/proc/book.pbk"});
    ASSERT_EQ(alerts.size(), 1u);
    // Where, and why: the system's own words for what failed.
    EXPECT_EQ(alerts[0].text,
              "The phone book could not be saved to\n/proc/book.pbk\nno such file or directory.");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_FALSE(Saved);
}

TEST_F(FilePanels, ExportingIntoAFolderThatCannotBeWrittenSaysSo) {
    FillNumbered(1);
    ChooseAndConfirm(MSG_EXPORT, {"/proc/export.txt"});
    ASSERT_EQ(alerts.size(), 1u);
    // Unlike the save alert, this one ends with the path and gives no system reason.
    EXPECT_EQ(alerts[0].text, "The phone book could not be exported to\n/proc/export.txt");
}

TEST_F(FilePanels, AreTitledForWhatTheyDoAndPhoneBookPanelsShowPhoneBooks) {
    const struct {
        uint32 command;
        const char* title;
        const char* filter;
    } cases[] = {{MSG_LOAD, "Load phone book", "Phone books (*.pbk)"},
                 {MSG_SAVE_AS, "Save phone book as", "Phone books (*.pbk)"},
                 {MSG_IMPORT, "Import DOS phone book", ""},
                 {MSG_EXPORT, "Export DOS phone book", ""}};
    for (const auto& c : cases) {
        ClearFilePanelsShownForTesting();
        Send(c.command);
        ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
        EXPECT_EQ(FilePanelsShownForTesting()[0].title, c.title);
        // Import and export expect an empty filter, while the two phone book panels name the pbk
        // pattern.
        EXPECT_EQ(FilePanelsShownForTesting()[0].filter, c.filter) << c.title;
        EXPECT_TRUE(CancelNewestFilePanelForTesting());
    }
}

TEST_F(FilePanels, SaveAsAddsPbkToANameTypedWithoutAnExtension) {
    // Only save-as completes a name, and only one without an extension: friends becomes
    // friends.pbk, while friends.txt stays as typed. Export writes for-dos unchanged.
    const struct {
        uint32 command;
        const char* typed;
        const char* written;
    } cases[] = {{MSG_SAVE_AS, "friends", "friends.pbk"},
                 {MSG_SAVE_AS, "friends.txt", "friends.txt"},
                 {MSG_SAVE_AS, "old.pbk", "old.pbk"},
                 {MSG_EXPORT, "for-dos", "for-dos"}};
    FillStore({{"Ann", "1", 'h', ""}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChooseAndConfirm(c.command, {HomePath(c.typed)});
        EXPECT_TRUE(fs::exists(HomePath(c.written)));
        // Where a name was completed, the bare name must not exist as a second file beside it.
        if (std::string(c.typed) != c.written) EXPECT_FALSE(fs::exists(HomePath(c.typed)));
    }
    // The last save-as case was old.pbk. The export that ran after it must not have moved the path
    // on to for-dos.
    EXPECT_EQ(database->path, HomePath("old.pbk"));
}
