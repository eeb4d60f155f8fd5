// The application object: command codes, the main window's place, the settings file, and the
// documents the desktop hands over.
#include "ProgramFixture.h"

#include "data.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include <AppDefs.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>

#include "EventLoop.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"
#include "vindara.h"

namespace fs = std::filesystem;

namespace {

// Folds the characters into one number, the first character highest: "new" gives 0x6E, then
// 0x6E65, then 0x6E6577. Four characters fill the 32 bits, and a fifth would push the first one
// out. The uint8 cast keeps a char above 0x7F from being widened as a negative number, which would
// set all the higher bits.
uint32 codeOf(const char* characters) {
    uint32 code = 0;
    for (const char* c = characters; *c; c++)
        code = code << 8 | uint8(*c);
    return code;
}

} // namespace

// Spelling and case are part of the values: "sava", "abut" and "Dele" must stay as they are, since
// one changed letter gives another number. The last three codes belong to the Be API, not to the
// program.
TEST(CommandCodes, AreTheValuesOfTheirCharacters) {
    const struct {
        uint32 code;
        const char* characters;
    } codes[] = {
        {MSG_NEW, "new"},           {MSG_LOAD, "load"},          {MSG_SAVE, "save"},
        {MSG_SAVE_AS, "sava"},      {MSG_IMPORT_PEOPLE, "impe"}, {MSG_IMPORT, "impo"},
        {MSG_EXPORT, "expo"},       {MSG_SKIN, "skin"},          {MSG_COM, "com"},
        {MSG_ABOUT, "abut"},        {MSG_HELP, "help"},          {MSG_ADD, "Add"},
        {MSG_EDIT, "Edit"},         {MSG_DELETE, "Dele"},        {MSG_NOTE, "Note"},
        {MSG_DIAL, "Dial"},         {MSG_HOME, "Home"},          {MSG_WORK, "Work"},
        {MSG_CANCEL, "Canc"},       {MSG_REFRESH, "refr"},       {MSG_INDEX, "indx"},
        {MSG_DRAG_ADD, "DAdd"},     {B_SIMPLE_DATA, "DATA"},     {B_SAVE_REQUESTED, "SAVE"},
        {B_QUIT_REQUESTED, "_QRQ"},
    };
    for (const auto& c : codes)
        EXPECT_EQ(c.code, codeOf(c.characters)) << c.characters;
}

TEST(MainWindowPlace, IsASixthOfTheScreenInWithoutRounding) {
    const struct {
        BRect screen;
        BRect frame;
    } cases[] = {
        {BRect(0, 0, 1023, 767), BRect(170.5f, 127.83333f, 620.5f, 587.83333f)},
        {BRect(0, 0, 1279, 1023), BRect(213.16667f, 170.5f, 663.16667f, 630.5f)},
    };
    for (const auto& c : cases) {
        BRect frame = MainWindowFrame(c.screen);
        // A float comparison with a small tolerance, because table values such as 127.83333 are
        // themselves cut short.
        EXPECT_FLOAT_EQ(frame.left, c.frame.left);
        EXPECT_FLOAT_EQ(frame.top, c.frame.top);
        EXPECT_FLOAT_EQ(frame.right, c.frame.right);
        EXPECT_FLOAT_EQ(frame.bottom, c.frame.bottom);
    }
}

// ConfLoad and ConfSave against a real "Config" in a fresh program folder.
class Settings : public ProgramFixture {
protected:
    // The base class goes first, as ProgramPath() is needed right after it. SkinPath and COM are
    // shared with ConfLoad and ConfSave, so they are emptied lest a value from earlier pass for a
    // loaded one.
    void SetUp() override {
        ProgramFixture::SetUp();
        VindaraPath.SetTo(ProgramPath().c_str());
        SkinPath = "";
        COM = "";
    }
    std::string DefaultSkin() const { return ProgramPath("Skins/Default"); }
};

// The first value in the file is the skin, the second the port. Blank lines are skipped and white
// space around a value is dropped, but a space inside it stays. If the skin is missing or its
// folder is gone, both values fall back, even when a port follows.
TEST_F(Settings, AreReadOneWholeLinePerValueWithDefaultsForWhatIsStale) {
    // The folder has to exist before ConfLoad runs, or its row would fall back to the default skin
    // just as "Skins/Gone" does.
    fs::create_directories(ProgramPath("Skins/My Skin"));
    const std::string mySkin = ProgramPath("Skins/My Skin");
    const std::string longPort(1000, 'p');
    // The garbage row gives its length, 12, because its first byte is zero and a plain C string
    // would end there. The count takes in the closing zero byte as well.
    const struct {
        const char* what;
        std::string config; // empty with noFile: no Config at all
        bool noFile;
        std::string skin;
        std::string port;
    } cases[] = {
        {"no file: the default skin and no port", "", true, DefaultSkin(), ""},
        {"both values", DefaultSkin() + "\nserial2\n", false, DefaultSkin(), "serial2"},
        {"a deleted skin folder drops the port too", ProgramPath("Skins/Gone") + "\nserial2\n",
         false, DefaultSkin(), ""},
        {"only the skin line: no port", DefaultSkin() + "\n", false, DefaultSkin(), ""},
        {"a folder whose name holds a space", mySkin + "\nserial2\n", false, mySkin, "serial2"},
        {"one word per line, with blank lines and indentation",
         "\n  " + DefaultSkin() + "  \n\n\tserial3\n", false, DefaultSkin(), "serial3"},
        {"DOS line ends", DefaultSkin() + "\r\nserial4\r\n", false, DefaultSkin(), "serial4"},
        {"an empty file", "", false, DefaultSkin(), ""},
        {"white space only", " \n\t\n", false, DefaultSkin(), ""},
        {"binary garbage", std::string("\0\xff\x01garbage\x7f", 12), false, DefaultSkin(), ""},
        {"a port name of any length", DefaultSkin() + "\n" + longPort + "\n", false, DefaultSkin(),
         longPort},
    };
    for (const auto& c : cases) {
        // Takes away the file of the row before, so that a noFile row really finds none. Removing
        // a file that is not there is no error.
        fs::remove(ProgramPath("Config"));
        if (!c.noFile) WriteFile(ProgramPath("Config"), c.config);
        SkinPath = "";
        COM = "";
        ConfLoad();
        EXPECT_EQ(SkinPath.String(), c.skin) << c.what;
        EXPECT_EQ(COM.String(), c.port) << c.what;
    }
}

TEST_F(Settings, AreWrittenAsTwoLinesAndReadBackUnchanged) {
    fs::create_directories(ProgramPath("Skins/My Skin"));
    SkinPath = ProgramPath("Skins/My Skin").c_str();
    COM = "/dev/pts/7";
    ConfSave(); // no Config beside the program: the user's settings file
    EXPECT_EQ(ReadFile(ConfigHome("vindara/Config")),
              ProgramPath("Skins/My Skin") + "\n/dev/pts/7\n");
    // Emptied between saving and loading, so that the values checked below can come from the file
    // and not from the assignments above.
    SkinPath = "";
    COM = "";
    ConfLoad();
    EXPECT_EQ(SkinPath.String(), ProgramPath("Skins/My Skin"));
    EXPECT_STREQ(COM.String(), "/dev/pts/7");
}

TEST_F(Settings, ThatCannotBeWrittenLeaveTheFileAsItWas) {
    // A folder in the way of the file: nothing can replace it.
    fs::create_directories(ProgramPath("Config/inside"));
    SkinPath = DefaultSkin().c_str();
    COM = "serial1";
    ConfSave();
    EXPECT_TRUE(fs::is_directory(ProgramPath("Config")));
    // A failed save must not leave its half of the work beside the program either.
    EXPECT_FALSE(fs::exists(ProgramPath("Config.new")));
}

TEST_F(Settings, FirstStartTakesTheDefaultsAndTheExitWritesThem) {
    // The port is the first one the machine lists; with none, no port is named.
    const struct {
        std::vector<std::string> ports;
        const char* port;
    } cases[] = {{{"ttyS0", "ttyUSB0"}, "ttyS0"}, {{}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // With the user's settings gone, each pass is a first start. The ports must be set before
        // Start(), which picks the first of them.
        fs::remove_all(ConfigHome("vindara"));
        SetSerialPorts(c.ports);
        Start();
        EXPECT_EQ(SkinPath.String(), DefaultSkin());
        EXPECT_STREQ(COM.String(), c.port);
        ConfSave(); // what main does once the application's loop has ended
        EXPECT_EQ(ReadFile(ConfigHome("vindara/Config")), DefaultSkin() + "\n" + c.port + "\n");
        EXPECT_FALSE(fs::exists(ProgramPath("Config")));
        // Ends this pass's program and prepares a fresh one by hand. The loop finishes on SetUp()
        // because the test framework calls TearDown() once more after the test.
        TearDown();
        SetUp();
    }
}

// Documents opened by the desktop: a double-click, a drop on the program, a launch with files.
// The program file is a script that notes the words each further copy is started with.
class Documents : public RunningProgram {
protected:
    // The script writes each word it is given followed by "|", then ends the line: the words "--"
    // and "/x/b.pbk" become "--|/x/b.pbk|". It appends, so several copies add up in one file under
    // the home folder.
    void SetUp() override {
        RunningProgram::SetUp();
        WriteFile(ProgramPath("vindara"),
                  "#!/bin/sh\nprintf '%s|' \"$@\" >>'" + HomePath("copies") + "'\necho >>'" +
                      HomePath("copies") + "'\n");
        fs::permissions(ProgramPath("vindara"), fs::perms::owner_all);
    }
    // The lines the copies started so far wrote, once `count` of them did (5 s at most).
    std::string Copies(size_t count) {
        std::string text;
        // 500 rounds of 10 ms make the 5 s. Running out of time is no failure here: the text so
        // far is returned, and the caller's checks show what is missing.
        for (int i = 0; i < 500; i++) {
            text = fs::exists(HomePath("copies")) ? ReadFile(HomePath("copies")) : "";
            if (size_t(std::count(text.begin(), text.end(), '\n')) >= count) break;
            usleep(10000);
        }
        return text;
    }
    // Writes the file first, since BNode opens an existing file and does not create one, then sets
    // the type on it. That type, not the name or the contents, decides whether the program tries
    // to load it.
    std::string PhoneBook(const std::string& name, const std::string& text,
                          const char* type = "text/Vindara") {
        std::string path = HomePath(name);
        WriteFile(path, text);
        BNode node(path.c_str());
        BNodeInfo(&node).SetType(type);
        return path;
    }
    // Sends one message with all the paths, in order, as the desktop would. The order matters: the
    // first book is the one loaded here. The events are processed before returning, so callers can
    // check the result at once.
    void Open(const std::vector<std::string>& paths) {
        BMessage refs(B_REFS_RECEIVED);
        for (const std::string& p : paths) {
            entry_ref ref(p.c_str());
            refs.AddRef("refs", &ref);
        }
        app->PostMessage(&refs);
        ProcessEvents();
    }
    // Both texts are compared letter for letter with the alerts, line breaks and spelling
    // included.
    const char* kNotValid = "The file you tried to Load is not\na valid Vindara File :(((";
    const char* kNewQuestion = "You didn't saved anything !!\nAre you sure you want to continue ?";
};

// Several phone books chosen at once: the first opens here, each other in a copy of its own,
// started with that one book, and vCards among them are imported here.
TEST_F(Documents, TheFirstOfSeveralIsLoadedAndCountsAsSavedAndEachOtherGetsACopy) {
    std::string first = PhoneBook("first.pbk", "Ann\n1\nh\n\n\nBob\n2\nw\n[n]\n\n");
    std::string second = PhoneBook("second.pbk", "Zed\n3\nh\n\n\n");
    // Spaces and "--" inside the name show that the path reaches the copy as a single word, not
    // split by a shell.
    std::string third = PhoneBook("third -- x.pbk", "Yan\n4\nh\n\n\n");
    Saved = false; // opening asks first; the person chooses "Don't save"
    answers = {2};
    Open({first, second, third});
    std::string copies = Copies(2);
    EXPECT_NE(copies.find("--|" + second + "|\n"), std::string::npos) << copies;
    EXPECT_NE(copies.find("--|" + third + "|\n"), std::string::npos) << copies;
    // Two lines and no more: the first book must not start a copy as well.
    EXPECT_EQ(std::count(copies.begin(), copies.end(), '\n'), 2) << copies;
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kNewQuestion);
    // Saved was false before, but a book just loaded matches its file.
    EXPECT_TRUE(Saved);
    // Stops here on a wrong count, as people[1] is read next.
    ASSERT_EQ(database->count, 2);
    EXPECT_STREQ(database->people[1]->name, "Bob");
    EXPECT_EQ(database->path, first);
    EXPECT_EQ(List()->CountItems(), 2);
}

TEST_F(Documents, OfAnotherTypeAreNotReadEvenWhenValid) {
    FillStore({{"Kept", "1", 'h', ""}});
    Saved = false;
    Open({PhoneBook("plain.txt", "Ann\n1\nh\n\n\n", "text/plain")});
    // One alert means that the type is looked at before the question about unsaved contacts,
    // although Saved is false.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kNotValid);
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(alerts[0].type, B_INFO_ALERT);
    ASSERT_EQ(database->count, 1);
    EXPECT_STREQ(database->people[0]->name, "Kept");
    EXPECT_FALSE(Saved);
}

TEST_F(Documents, ThatAreInvalidEmptyTheStoreAndTheList) {
    FillStore({{"Old", "1", 'h', ""}, {"Older", "2", 'h', ""}});
    Saved = false;
    answers = {2}; // "Don't save"
    // The third line should be a single letter, and "home" is not. The type is right, so the
    // question comes first and the contents are refused after it, when the old contacts have
    // already gone.
    Open({PhoneBook("bad.pbk", "Ann\n1\nhome\n\n\n")});
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].text, kNewQuestion);
    EXPECT_EQ(alerts[1].text, kNotValid);
    EXPECT_EQ(database->count, 0);
    EXPECT_EQ(List()->CountItems(), 0); // no row outlives its contact
    EXPECT_FALSE(Saved);
}

TEST_F(Documents, AnImportThatCannotReadItsFileNeverReadsAnEarlierScratchFile) {
    // A valid book under the scratch file's name: if the failed import went on to read it, "Stale"
    // would turn up in the store.
    WriteFile(ProgramPath("importsed.pbk"), "Stale\n1\nh\n\n\n");
    FillStore({{"Kept", "1", 'h', ""}});
    BMessage import(MSG_IMPORT);
    entry_ref missing(HomePath("missing.txt").c_str());
    import.AddRef("refs", &missing);
    Main()->PostMessage(&import); // the panel answers the main window
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("could not be read"), std::string::npos);
    ASSERT_EQ(database->count, 1);
    EXPECT_STREQ(database->people[0]->name, "Kept");
}

TEST_F(Documents, AnImportedPhoneBookHasNoFileSoSaveAsksWhere) {
    std::string dos = HomePath("dos.txt");
    WriteFile(dos, "Dora\r\n0123\r\nw\r\n\r\n\r\n");
    // Set beforehand so that the import has a path to clear. Otherwise a later save would put the
    // imported contacts over own.pbk.
    database->path = HomePath("own.pbk");
    BMessage import(MSG_IMPORT);
    entry_ref ref(dos.c_str());
    import.AddRef("refs", &ref);
    Main()->PostMessage(&import); // the panel answers the main window
    ProcessEvents();
    EXPECT_TRUE(database->path.empty());
    // Imported contacts are in no phone book file yet, so they count as unsaved.
    EXPECT_FALSE(Saved);
    EXPECT_FALSE(fs::exists(HomePath("own.pbk")));
}
