// Every alert the program shows, brought about as a person would: its title, text, buttons from
// left to right, the button Enter presses, the button Escape presses, its kind and spacing.
#include "ProgramFixture.h"

#include "data.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <AppDefs.h>
#include <Application.h>
#include <Entry.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>
#include <Roster.h>
#include <TextControl.h>
#include <Window.h>

#include "AddWindow.h"
#include "EditWindow.h"
#include "EventLoop.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "PseudoTerminal.h"
#include "StoppedRewrite.h"
#include "commands.h"
#include "confloadsave.h"
#include "vindara.h"
#include <TestingHooks.h>

// Runs each alert case through one test: the case's function brings the alert about, and the test
// then compares the single record left in alerts with the expected values. The functions start the
// program, put it in the needed state and act through posted messages, open forms or a pseudo
// terminal. Whatever the program must find while starting is written before Start; the globals COM
// and Saved are set after it. The class is declared ahead because AlertCase takes a reference to
// it, while its own base class needs AlertCase.
class EveryAlert;

namespace {

const std::vector<std::string> kOk = {"Ok"};
// Button positions count from 0 at the left, so here 0 is "Cancel" and 1 is "Save".
const std::vector<std::string> kNewButtons = {"Cancel", "Save", "Don't save"};
const std::vector<std::string> kQuitButtons = {"Cancel", "Save and Exit", "Don't save"};

struct AlertCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    // It is not the alert's own title, which is expected to be empty.
    const char* title;
    std::function<void(EveryAlert&)> bringAbout;
    // The alert's text, or its start where it ends in a path or a reason given by the system.
    std::string text;
    // Compared as a whole, so a change in order fails as well as a change in wording.
    std::vector<std::string> buttons;
    int32 enterPresses;
    int32 escapePresses; // -1: Escape presses nothing
    alert_type type;
    button_spacing spacing;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const AlertCase& c, std::ostream* out) {
    *out << c.title;
}

} // namespace

// The using lines make these fixture members public, because the cases' functions are not members
// and reach the program only through an EveryAlert reference.
class EveryAlert : public ProgramFixture, public ::testing::WithParamInterface<AlertCase> {
public:
    using ProgramFixture::DataHome;
    using ProgramFixture::HomePath;
    using ProgramFixture::List;
    using ProgramFixture::Main;
    using ProgramFixture::MakeSkin;
    using ProgramFixture::ProgramPath;
    using ProgramFixture::Send;
    using ProgramFixture::Start;
    using ProgramFixture::WriteFile;

    // The store is filled once the program runs, and the first row is selected so that a following
    // edit, delete or dial has a contact to act on.
    void StartWith(const std::vector<Contact>& contacts) {
        Start();
        FillStore(contacts);
        List()->Select(0);
        ProcessEvents();
    }
    // A file of the given type in the home folder.
    std::string TypedFile(const std::string& name, const std::string& text, const char* type) {
        std::string path = HomePath(name);
        WriteFile(path, text);
        // The type is set on the node apart from the contents, so the file has to be written
        // first. A case can thus pair readable text with a foreign type, or unreadable text with
        // the right one.
        BNode node(path.c_str());
        BNodeInfo(&node).SetType(type);
        return path;
    }
    // What the desktop posts to the application (documents), or an open panel to the main
    // window.
    void ToApplication(uint32 what, const std::string& path) {
        BMessage message(what);
        entry_ref ref(path.c_str());
        message.AddRef("refs", &ref);
        if (what == B_REFS_RECEIVED)
            app->PostMessage(&message);
        else
            Main()->PostMessage(&message);
        // PostMessage only queues the message; running the events here lets the program handle it
        // before the case goes on.
        ProcessEvents();
    }
    // What a save panel posts to the main window: Save As, or Export.
    void SaveAsInto(const std::string& folder, const char* name, uint32 what = B_SAVE_REQUESTED) {
        // Folder and name travel separately, as a panel sends them, so a case can name a folder
        // that does not exist.
        BMessage message(what);
        entry_ref directory(folder.c_str());
        message.AddRef("directory", &directory);
        message.AddString("name", name);
        Main()->PostMessage(&message);
        ProcessEvents();
    }
    // The same command has two uses: MSG_ADD given to Send opens the form, and MSG_ADD posted to
    // the form confirms it.
    void Confirm(BWindow* form, uint32 what) {
        form->PostMessage(what);
        ProcessEvents();
    }
    template <typename W> W* NewestForm() const { return Newest<W>(); }
    // Dials into the "modem" and waits until the call is over (the alert answered, the modem
    // hung up), so that the modem outlives the call.
    void DialIntoModem() {
        COM = modem.Path().c_str();
        Send(MSG_DIAL);
        std::string heard;
        // The reads are gathered in one string, because the hang-up command may arrive in several
        // pieces.
        WaitUntil([&] {
            heard += modem.ReadAvailable();
            return heard.find("ATH0\r") != std::string::npos;
        });
    }
    // Made anew for each case and kept until the fixture goes. The cases that need a silent or
    // refusing modem make their own.
    PseudoTerminal modem{kModemOk};
    // Returns the list itself and not a copy, so a waiting condition sees a record as soon as it
    // is added.
    std::vector<AlertRecord>& Asked() { return alerts; }
};

TEST_P(EveryAlert, HasItsTitleButtonsDefaultAndEscape) {
    const AlertCase& c = GetParam();
    // An ASSERT that fails inside the case's function ends only that function; this test carries
    // on with the checks below.
    c.bringAbout(*this);
    // Handles whatever the case merely posted, such as the quit request in the last case.
    ProcessEvents();
    // Must stop here when the list is empty, since alerts[0] is read next. A second alert fails as
    // well, and the text of the last one is printed.
    ASSERT_EQ(alerts.size(), 1u) << (alerts.empty() ? "" : alerts.back().text);
    const AlertRecord& asked = alerts[0];
    EXPECT_EQ(asked.title, "");
    // Cuts the alert to the length of the expected text, so "The file\n" matches whatever path
    // comes after it. An alert shorter than expected still differs.
    EXPECT_EQ(asked.text.substr(0, c.text.size()), c.text);
    EXPECT_EQ(asked.buttons, c.buttons);
    EXPECT_EQ(asked.defaultButton, c.enterPresses);
    EXPECT_EQ(asked.escapeButton, c.escapePresses);
    EXPECT_EQ(asked.type, c.type);
    EXPECT_EQ(asked.spacing, c.spacing);
}

namespace {

// Fills in what the plain notices share: a single "Ok" at position 0 that Enter presses, and
// nothing for Escape. Alerts that offer a choice are written out as an AlertCase.
AlertCase Notice(const char* title, std::function<void(EveryAlert&)> bringAbout, std::string text) {
    return {title, std::move(bringAbout), std::move(text), kOk, 0,
            -1,    B_INFO_ALERT,          B_EVEN_SPACING};
}

// Shared by the document, load and drop cases; the import case expects a wording of its own.
const char* kNotAPhoneBook = "The file you tried to Load is not\na valid Vindara File :(((";

INSTANTIATE_TEST_SUITE_P(
    Program, EveryAlert,
    ::testing::Values(
        Notice(
            "DocumentOfAnotherType",
            [](EveryAlert& t) {
                t.Start();
                // The text is the same as that of book.pbk in a later case, so only the type
                // "text/plain" can be the reason for the refusal.
                t.ToApplication(B_REFS_RECEIVED,
                                t.TypedFile("plain.txt", "Ann\n1\nh\n\n\n", "text/plain"));
            },
            kNotAPhoneBook),
        Notice(
            "LoadOfAnInvalidPhoneBook",
            [](EveryAlert& t) {
                t.Start();
                // Here the type is right and the contents are at fault: the second line, which
                // holds the number, is empty.
                t.ToApplication(MSG_LOAD, t.TypedFile("bad.pbk", "Ann\n\nh\n\n\n", "text/Vindara"));
            },
            kNotAPhoneBook),
        Notice(
            "LoadOfABookWhoseLastSaveWasCutShort",
            [](EveryAlert& t) {
                std::string path = t.TypedFile("book.pbk", "Ann\n1\nh\n\n\n", "text/Vindara");
                // Gives the file a second name. Renaming a new file over one name would leave the
                // other on the old contents.
                ASSERT_EQ(link(path.c_str(), t.HomePath("other name.pbk").c_str()), 0);
                // The rewrite is cut short before the program starts, so the load meets what it
                // left behind.
                ASSERT_TRUE(KillARewriteHalfWay(path, "Cut\n"));
                t.Start();
                t.ToApplication(MSG_LOAD, path);
            },
            "The last save of\n"),
        Notice(
            "DroppedFileThatIsNoPhoneBook",
            [](EveryAlert& t) {
                t.Start();
                BMessage drop(B_SIMPLE_DATA);
                entry_ref ref(t.ProgramPath("about.jpg").c_str());
                drop.AddRef("refs", &ref);
                // No mouse carried this message, so the drop position is filled in by hand.
                drop.SetDropInfo(BPoint(10, 10), BPoint(0, 0), true);
                t.Send(drop);
            },
            kNotAPhoneBook),
        Notice(
            "ImportOfAnInvalidFile",
            [](EveryAlert& t) {
                t.Start();
                // The same fault as in bad.pbk, an empty number line, but with the \r\n line ends
                // of the import text.
                t.ToApplication(MSG_IMPORT,
                                t.TypedFile("bad.txt", "Ann\r\n\r\nh\r\n", "text/plain"));
            },
            "The file you tried to imports is not\na valid Vindara File :((("),
        Notice(
            "VCardImportOfAFileThatHoldsNoCard",
            [](EveryAlert& t) {
                t.Start();
                t.ToApplication(MSG_VCARD_IMPORT,
                                t.TypedFile("cards.vcf", "no cards here\n", "text/plain"));
            },
            "Nothing was imported."),
        Notice(
            "ImportOfAFileThatIsGone",
            [](EveryAlert& t) {
                t.Start();
                // The file is never made; only its name is passed on.
                t.ToApplication(MSG_IMPORT, t.HomePath("gone.txt"));
            },
            "The file\n"),
        Notice(
            "ExportIntoAFolderThatIsGone",
            [](EveryAlert& t) {
                t.Start();
                t.SaveAsInto(t.HomePath("gone"), "book.txt", MSG_EXPORT);
            },
            "The phone book could not be exported to\n"),
        Notice(
            "SkinThatIsIncomplete",
            [](EveryAlert& t) {
                std::string broken = t.MakeSkin("Broken", {"EditB"});
                // Config has to be in place before Start, because this alert comes up during the
                // start itself. Its first line is the path of the broken skin.
                t.WriteFile(t.ProgramPath("Config"), broken + "\nserial1\n");
                t.Start();
            },
            "The Skin you tried to Load is not\na valid Skin returning to Default Skin :((("),
        Notice(
            "AddWithoutANumber",
            [](EveryAlert& t) {
                t.Start();
                t.Send(MSG_ADD);
                AddWindow* add = t.NewestForm<AddWindow>();
                // Only the name is filled in, so the missing number is what stops the form.
                dynamic_cast<BTextControl*>(add->FindView("Name"))->SetText("Ann");
                t.Confirm(add, MSG_ADD);
            },
            "To Add a Person,\n You Must enter a Name and a Phone Number"),
        Notice(
            "EditWithoutAName",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "1", 'h', ""}});
                t.Send(MSG_EDIT);
                EditWindow* edit = t.NewestForm<EditWindow>();
                // Only the name is cleared; the contact's number is left alone.
                dynamic_cast<BTextControl*>(edit->FindView("Name"))->SetText("");
                t.Confirm(edit, MSG_EDIT);
            },
            "To Edit a Person,\n You Must enter a Name and a Phone Number"),
        Notice(
            "EditOfADeletedContact",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "1", 'h', ""}});
                t.Send(MSG_EDIT);
                EditWindow* edit = t.NewestForm<EditWindow>();
                // The order matters: the form is opened and looked up while Ann still exists, then
                // she is deleted, and only then is the form confirmed.
                t.Send(MSG_DELETE);
                t.Confirm(edit, MSG_EDIT);
            },
            "This contact is no longer in the phone book:\nnothing was changed."),
        Notice(
            "SaveIntoAFolderThatIsGone",
            [](EveryAlert& t) {
                t.Start();
                t.SaveAsInto(t.HomePath("gone"), "book.pbk");
            },
            "The phone book could not be saved to\n"),
        Notice(
            "DialAsksToTakeThePhone",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "555 0100", 'h', ""}});
                // This alert belongs to a call that goes through, so the case waits for the
                // hang-up and not just for the alert.
                t.DialIntoModem();
            },
            "Composing 555\nTake the Phone and press Ok"),
        Notice(
            "DialOnAFileThatIsNoSerialPort",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "555 0100", 'h', ""}});
                // This device can be opened but is not a terminal, so it cannot be set up as a
                // serial port.
                COM = "/dev/null";
                t.Send(MSG_DIAL);
                // The dial may still be under way when Send returns, so the case waits for its
                // alert. If none comes, the count in the test fails.
                WaitUntil([&] { return !t.Asked().empty(); });
            },
            "The number could not be dialled on /dev/null:\n"),
        Notice(
            "DialWithoutAnyPort",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "555 0100", 'h', ""}});
                COM = "ttyGone0";
                t.Send(MSG_DIAL);
                WaitUntil([&] { return !t.Asked().empty(); });
            },
            "The number could not be dialled:\nNo port is chosen"),
        Notice(
            "DialOnAPortWithoutAModem",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "555 0100", 'h', ""}});
                // Local to this function, so the wait below also keeps the terminal open until the
                // alert is recorded.
                PseudoTerminal silent(kModemSilent);
                COM = silent.Path().c_str();
                t.Send(MSG_DIAL);
                WaitUntil([&] { return !t.Asked().empty(); });
            },
            "No modem answers on /dev/"),
        Notice(
            "DialOnAModemThatRefuses",
            [](EveryAlert& t) {
                t.StartWith({{"Ann", "555 0100", 'h', ""}});
                PseudoTerminal refusing(kModemError);
                // The path of a pseudo terminal can differ from run to run, so the expected text
                // stops at "/dev/".
                COM = refusing.Path().c_str();
                t.Send(MSG_DIAL);
                WaitUntil([&] { return !t.Asked().empty(); });
            },
            "The modem on /dev/"),
        Notice(
            "DialOfTooManyDigits",
            [](EveryAlert& t) {
                // Builds a number of 41 digits, the count the alert has to quote. COM is left
                // alone, since the length is the expected reason and not the port.
                t.StartWith({{"Ann", std::string(41, '5'), 'h', ""}});
                t.Send(MSG_DIAL);
                WaitUntil([&] { return !t.Asked().empty(); });
            },
            "The number could not be dialled:\nIt has 41 digits"),
        Notice(
            "SyncOfABookWithoutAFile",
            [](EveryAlert& t) {
                t.Start();
                // The program was started without loading or saving a book, so there is no file to
                // keep an account for.
                t.Send(MSG_SYNC_NOW);
            },
            "Save the phone book to a file first:\nits sync account is kept for that file."),
        Notice(
            "HelpWithoutAProgramToShowIt",
            [](EveryAlert& t) {
                t.Start();
                // Refuses whatever it is asked to open, so the result does not depend on the
                // programs installed. It must be in place before MSG_HELP is sent.
                SetOpenerForTesting([](const std::string&) { return false; });
                t.Send(MSG_HELP);
            },
            "No program was found to show the user guide."),
        AlertCase{"WorkLeftByARunThatEndedUnsaved",
                  [](EveryAlert& t) {
                      // The files a killed run leaves behind.
                      std::filesystem::create_directories(t.DataHome("vindara"));
                      // Both files share this base name: ".book" holds the path of the phone book
                      // and ".pbk" the unsaved contacts. They are written before Start, which is
                      // when the program looks for them. Enter then presses "Restore" at 2 and
                      // Escape "Later" at 0, so neither key discards the work.
                      std::string base = t.DataHome("vindara/recovery-4242-1-0");
                      t.WriteFile(base + ".book", t.HomePath("book.pbk"));
                      t.WriteFile(base + ".pbk", "Ann\n1\nh\n\n\n");
                      t.Start();
                  },
                  "Vindara ended without saving your changes to\n",
                  {"Later", "Discard", "Restore"},
                  2,
                  0,
                  B_WARNING_ALERT,
                  B_OFFSET_SPACING},
        AlertCase{"NewWithUnsavedChanges",
                  [](EveryAlert& t) {
                      t.StartWith({{"Ann", "1", 'h', ""}});
                      // Marks the book as changed without a real edit, and after StartWith, so
                      // that starting and filling cannot alter the flag afterwards.
                      Saved = false;
                      t.Send(MSG_NEW);
                  },
                  "You didn't saved anything !!\nAre you sure you want to continue ?", kNewButtons,
                  1, 0, B_WARNING_ALERT, B_OFFSET_SPACING}, // Enter keeps the work: "Save"
        AlertCase{"QuitWithUnsavedChanges",
                  [](EveryAlert& t) {
                      t.StartWith({{"Ann", "1", 'h', ""}});
                      Saved = false;
                      // Only posted here; the test's own ProcessEvents delivers it and brings up
                      // the alert.
                      t.Main()->PostMessage(B_QUIT_REQUESTED);
                  },
                  "You didn't saved anything !!\nAre you sure you want to quit ?", kQuitButtons, 1,
                  0, B_WARNING_ALERT, B_OFFSET_SPACING}), // Enter keeps the work
    [](const auto& info) { return std::string(info.param.title); });

} // namespace
