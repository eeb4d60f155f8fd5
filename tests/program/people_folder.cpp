// File > Import People Files ('impe'): every People file directly in ~/people (the interface's
// "/boot/home/people") becomes a contact; everything else there is passed over in silence, and
// a missing folder imports nothing.
#include "people_files.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "commands.h"

namespace {

namespace fs = std::filesystem;

class PeopleFolder : public RunningProgram {
protected:
    std::string Folder() { return HomePath("people"); }
    void MakeFolder() { fs::create_directories(Folder()); }

    // The names in the order the file system lists the folder, as the import walks it.
    std::vector<std::string> EntriesInWalkOrder() {
        std::vector<std::string> names;
        DIR* dir = opendir(Folder().c_str());
        if (!dir) return names;
        while (dirent* e = readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(dir);
        return names;
    }

    void ExpectNothingChanged(const std::vector<std::string>& names, int32 selected) {
        EXPECT_EQ(StoreNames(), names);
        ExpectRowsShowStore(List());
        EXPECT_EQ(SelectedRows(), std::vector<int32>{selected});
        EXPECT_TRUE(Saved);
        EXPECT_TRUE(alerts.empty());
    }
};

TEST_F(PeopleFolder, EmptyFolderChangesNothing) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    List()->Select(1, false);
    MakeFolder();
    Send(MSG_IMPORT_PEOPLE);
    ExpectNothingChanged({"Abe", "Moe"}, 1);
}

TEST_F(PeopleFolder, MissingFolderImportsNothingAndEnds) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    List()->Select(1, false);
    Send(MSG_IMPORT_PEOPLE);
    ExpectNothingChanged({"Abe", "Moe"}, 1);
}

TEST_F(PeopleFolder, FileInPlaceOfTheFolderImportsNothing) {
    FillStore({{"Abe", "1", 'h', ""}});
    WriteFile(Folder(), "not a folder");
    Send(MSG_IMPORT_PEOPLE);
    ExpectNothingChanged({"Abe"}, 0);
}

TEST_F(PeopleFolder, ImportsEveryPeopleFileAndPassesOverTheRest) {
    FillStore({{"Moe", "2", 'h', ""}});
    MakeFolder();
    MakePeopleFile(Folder() + "/Zed", {Text("META:name", "Zed"), Text("META:wphone", "26")});
    MakePeopleFile(Folder() + "/Abe", {Text("META:name", "Abe"), Text("META:hphone", "1")});
    MakePeopleFile(Folder() + "/Kim", {Text("META:name", "Kim"), Text("META:city", "Oslo")});
    // A duplicate of the store's own contact, a phone book, a plain file and a sub-folder with
    // a People file in it: none of them adds anything, and none is reported.
    MakePeopleFile(Folder() + "/Moe again", {Text("META:name", "Moe"), Text("META:hphone", "2")});
    MakePhoneBook(Folder() + "/book.pbk", {{"Bea", "22", 'w', ""}});
    WriteFile(Folder() + "/readme.txt", "hello");
    fs::create_directories(Folder() + "/sub");
    MakePeopleFile(Folder() + "/sub/Deep", {Text("META:name", "Deep")});
    Saved = true;

    Send(MSG_IMPORT_PEOPLE);

    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Abe", "1", 'h', ""},
                                    {"Kim", "No phone number", 'h', "Adress :Oslo\n"},
                                    {"Moe", "2", 'h', ""},
                                    {"Zed", "26", 'w', ""}}));
    ExpectRowsShowStore(List());
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(database->path, "");

    // The selection ends where the last handled People file's 'indx' put it: the index at
    // which that contact was inserted, or the selection left alone for the duplicate.
    std::vector<std::string> store{"Moe"};
    int32 lastIndex = 0; // the rebuild selects row 0
    for (const std::string& entry : EntriesInWalkOrder()) {
        if (entry == "book.pbk" || entry == "readme.txt" || entry == "sub") continue;
        if (entry == "Moe again") continue; // -1: leaves the selection
        auto at = std::upper_bound(store.begin(), store.end(), entry);
        lastIndex = int32(at - store.begin());
        store.insert(at, entry);
    }
    EXPECT_EQ(SelectedRows(), std::vector<int32>{lastIndex});
}

TEST_F(PeopleFolder, ImportingTwiceAddsNothingTheSecondTimeAndLeavesTheBookSaved) {
    MakeFolder();
    MakePeopleFile(Folder() + "/Ann", {Text("META:name", "Ann")});
    MakePeopleFile(Folder() + "/Bob", {Text("META:name", "Bob")});
    Send(MSG_IMPORT_PEOPLE);
    ASSERT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Bob"}));
    List()->Select(1, false);
    Saved = true;
    Send(MSG_IMPORT_PEOPLE);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
    EXPECT_TRUE(Saved) << "nothing was added, so nothing is unsaved";
}

// Many files at once: the rows end exactly as one rebuild per added contact would leave them.
TEST_F(PeopleFolder, ManyFilesEndWithEveryRowAndTheLastSelection) {
    MakeFolder();
    for (int i = 0; i < 200; i++) {
        std::string name = "Person " + std::to_string(1000 + i);
        MakePeopleFile(Folder() + "/" + std::to_string(i), {Text("META:name", name)});
    }
    Send(MSG_IMPORT_PEOPLE);
    ASSERT_EQ(database->count, 200);
    ExpectRowsShowStore(List());
    std::vector<std::string> store;
    int32 lastIndex = -1;
    for (const std::string& entry : EntriesInWalkOrder()) {
        std::string name = "Person " + std::to_string(1000 + std::stoi(entry));
        auto at = std::upper_bound(store.begin(), store.end(), name);
        lastIndex = int32(at - store.begin());
        store.insert(at, name);
    }
    EXPECT_EQ(SelectedRows(), std::vector<int32>{lastIndex});
}

} // namespace
