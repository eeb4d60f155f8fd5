// People files dropped on the main window: the contact each file's attributes make, the
// duplicate test, phone books in the same drop, and the alert for anything else.
#include "people_files.h"

#include <filesystem>

#include <AppDefs.h>
#include <Entry.h>
#include <Message.h>
#include <Window.h>

#include "EventLoop.h"
#include "MainWindow.h"
#include "commands.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The alert's text, matched whole by the tests below, line break included. The same words answer a
// file of a foreign type and a phone book that fails to load.
const char* kNotAPhoneBook = "The file you tried to Load is not\na valid Vindara File :(((";

// Tests build real files under the home folder, drop them on the window, then compare five things
// that must agree: the store, the rows drawn from it, the selection, the Saved flag and the alerts
// raised. FillStore or an earlier drop sets the starting state. Inside this class Person names the
// method below, which hides the contact type of the same name from data.h.
class PeopleDrop : public RunningProgram {
protected:
    std::string File(const std::string& name) { return HomePath(name); }

    // Writes the People file and hands back its path, so that a call can stand directly in the
    // list given to DropFiles.
    std::string Person(const std::string& file, const std::vector<PeopleAttr>& attrs) {
        std::string path = File(file);
        MakePeopleFile(path, attrs);
        return path;
    }
};

// ---- The contact a People file makes ----

struct AttributeCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique and hold no spaces or punctuation.
    const char* title;
    // Raw bytes as they go on the file. Text() adds a terminating zero, while a plain {name,
    // bytes} pair leaves it out where a case needs that.
    std::vector<PeopleAttr> attrs;
    Contact expected;
};

// WithParamInterface adds only GetParam(); the fixture itself comes from PeopleDrop, so the
// parameterised cases share its helpers.
class PeopleAttributes : public PeopleDrop, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(PeopleAttributes, MakeThisContact) {
    const AttributeCase& c = GetParam();
    // The store starts empty, so the one contact can only land at index 0, which is the row
    // expected to be selected afterwards.
    DropFiles({Person("someone", c.attrs)});
    // Must be an ASSERT: with an empty store the [0] on the next line would read past the end of
    // the vector.
    ASSERT_EQ(database->count, 1);
    EXPECT_EQ(StoreContacts()[0], c.expected);
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(alerts.empty());
}

// The table fixes the order of choice: name, then nickname, then a default text; fax, then work,
// then home, where fax and work give 'w'. An attribute whose text is empty counts as absent, so a
// wphone of one zero byte lets hphone "1" through. Note lines keep a fixed order, whatever the
// order of the attributes. In the zero-byte case the length 5 keeps the bytes 1, 2, zero, 3, 4,
// read as "12"; the literal is split because "\034" would be a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Files, PeopleAttributes,
    ::testing::Values(
        AttributeCase{"NoAttributesGiveTheDefaults",
                      {},
                      {"Problem with the Name", "No phone number", 'h', ""}},
        AttributeCase{"NameAndHomePhone",
                      {Text("META:name", "Ann Lee"), Text("META:hphone", "555-1000")},
                      {"Ann Lee", "555-1000", 'h', ""}},
        AttributeCase{"EmptyNameGivesWayToTheNickname",
                      {{"META:name", std::string(1, '\0')}, Text("META:nickname", "Annie")},
                      {"Annie", "No phone number", 'h', ""}},
        AttributeCase{"OneLetterWithoutATerminatingZero",
                      {{"META:name", "J"}, {"META:hphone", "7"}},
                      {"J", "7", 'h', ""}},
        AttributeCase{"OnlyZeroBytesCountAsAbsent",
                      {{"META:name", std::string(3, '\0')}, Text("META:nickname", "Nick")},
                      {"Nick", "No phone number", 'h', ""}},
        AttributeCase{"NameWinsOverNickname",
                      {Text("META:name", "Ann"), Text("META:nickname", "Annie")},
                      {"Ann", "No phone number", 'h', ""}},
        AttributeCase{"FaxWinsOverWorkAndHome",
                      {Text("META:name", "Bob"), Text("META:hphone", "1"), Text("META:wphone", "2"),
                       Text("META:fax", "3")},
                      {"Bob", "3", 'w', ""}},
        AttributeCase{
            "WorkWinsOverHome",
            {Text("META:name", "Bob"), Text("META:hphone", "1"), Text("META:wphone", "2")},
            {"Bob", "2", 'w', ""}},
        AttributeCase{"EmptyWorkNumberCountsAsAbsent",
                      {Text("META:name", "Bob"), Text("META:hphone", "1"), Text("META:wphone", "")},
                      {"Bob", "1", 'h', ""}},
        AttributeCase{"AddressAndCityBothSayAdress",
                      {Text("META:name", "Cy"), Text("META:address", "1 High St"),
                       Text("META:city", "Leeds")},
                      {"Cy", "No phone number", 'h', "Adress :1 High St\nAdress :Leeds\n"}},
        AttributeCase{"EveryNoteLineInItsOrder",
                      {Text("META:url", "u.example"), Text("META:email", "d@e.example"),
                       Text("META:country", "UK"), Text("META:zip", "LS1"),
                       Text("META:state", "Yorks"), Text("META:city", "Leeds"),
                       Text("META:address", "1 High St"), Text("META:name", "Di")},
                      {"Di", "No phone number", 'h',
                       "Adress :1 High St\nAdress :Leeds\nState :Yorks\nZip :LS1\n"
                       "Country :UK\nemail :d@e.example\nurl :u.example\n"}},
        AttributeCase{"TextEndsAtTheFirstZeroOrTheEnd",
                      {{"META:name", "Eve"},
                       {"META:hphone", std::string("12\0"
                                                   "34",
                                                   5)}},
                      {"Eve", "12", 'h', ""}},
        AttributeCase{
            "OtherAttributesAreIgnored",
            {Text("META:name", "Fay"), Text("META:group", "Friends"), Text("META:nickname", "F")},
            {"Fay", "No phone number", 'h', ""}}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- Duplicates ----

TEST_F(PeopleDrop, SameFileTwiceMakesOneContactAndLeavesTheSelectionAndTheBookSaved) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    std::string file = Person("zed", {Text("META:name", "Zed"), Text("META:hphone", "9")});
    DropFiles({file});
    ASSERT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Moe", "Zed"}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2}); // the new contact
    // Moves the selection off Zed's row, so that a second drop which wrongly selected row 2 again
    // would show.
    List()->Select(1, false);
    // The first drop left the book unsaved; without this reset the last check could not tell what
    // the duplicate did.
    Saved = true;
    DropFiles({file});
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Moe", "Zed"}));
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1}); // nothing is told: the selection stays
    EXPECT_TRUE(Saved) << "a duplicate adds nothing, so nothing is unsaved";
}

TEST_F(PeopleDrop, DuplicateMeansSameNameAndNumberExactly) {
    FillStore({{"Ann", "555", 'w', "a note"}});
    // The first file is a duplicate although the store has 'w' and a note where the file gives 'h'
    // and none: location and note do not count. "ann" differs by case and "5550" by one digit, so
    // both are added, with capital letters sorted before small ones.
    DropFiles({Person("same", {Text("META:name", "Ann"), Text("META:hphone", "555")}),
               Person("case", {Text("META:name", "ann"), Text("META:hphone", "555")}),
               Person("tel", {Text("META:name", "Ann"), Text("META:hphone", "5550")})});
    EXPECT_EQ(StoreContacts(), (std::vector<Contact>{{"Ann", "555", 'w', "a note"},
                                                     {"Ann", "5550", 'h', ""},
                                                     {"ann", "555", 'h', ""}}));
    ExpectRowsShowStore(List());
}

// A name with a line break is stored with a space; importing the file again finds that contact.
TEST_F(PeopleDrop, DuplicatesAreFoundAsTheStoreKeepsThem) {
    // Both kinds of line break turn into a space: "Ann\nLee" is kept as "Ann Lee" and "555\r1" as
    // "555 1". Comparing the file's raw text with the store would miss the match and add a second
    // contact on the next drop.
    std::string file =
        Person("broken", {Text("META:name", "Ann\nLee"), Text("META:hphone", "555\r1")});
    DropFiles({file});
    DropFiles({file});
    EXPECT_EQ(StoreContacts(), (std::vector<Contact>{{"Ann Lee", "555 1", 'h', ""}}));
    ExpectRowsShowStore(List());
}

TEST_F(PeopleDrop, TwoFilesWithoutAnythingMakeOneDefaultContact) {
    // Both files fall back to the same default name and number, so the second is a duplicate. Its
    // email line is lost with it, and the contact keeps the empty note of the first.
    DropFiles({Person("blank1", {}), Person("blank2", {Text("META:email", "x@y.example")})});
    ASSERT_EQ(database->count, 1);
    EXPECT_EQ(StoreContacts()[0], (Contact{"Problem with the Name", "No phone number", 'h', ""}));
}

// ---- Other files ----

TEST_F(PeopleDrop, JpegGetsTheAlertAndChangesNothing) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    List()->Select(1, false);
    std::string jpeg = ProgramPath("about.jpg");
    // A path that does not exist raises an alert too, so without this check a missing picture
    // could let the test pass for the wrong reason.
    ASSERT_TRUE(std::filesystem::exists(jpeg));
    DropFiles({jpeg});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "");
    EXPECT_EQ(alerts[0].text, kNotAPhoneBook);
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(alerts[0].type, B_INFO_ALERT);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Moe"}));
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
    EXPECT_TRUE(Saved);
}

TEST_F(PeopleDrop, EachRefusedFileHasItsOwnAlertAndTheOthersStillCount) {
    std::string untyped = File("notes.txt");
    WriteFile(untyped, "hello\n");
    std::string wrongCase = File("wrong-case");
    WriteFile(wrongCase, "");
    // Differs from the People type only in the capital P: types are compared with case.
    SetAttr(wrongCase, "mime_type", "application/x-Person");
    // The good file stands between refused ones, so a refusal must not end the walk through the
    // drop. The three alerts belong to the untyped file, the wrong type and the path with no file.
    DropFiles(
        {untyped, Person("ann", {Text("META:name", "Ann")}), wrongCase, File("no-such-file")});
    EXPECT_EQ(alerts.size(), 3u);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Ann"});
}

TEST_F(PeopleDrop, DropWithoutRefsDoesNothing) {
    FillStore({{"Abe", "1", 'h', ""}});
    // A drop message with no "refs" field at all, which must count as a drop of no files and not
    // as a refused one.
    Send(BMessage(B_SIMPLE_DATA));
    EXPECT_EQ(database->count, 1);
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(Saved);
}

// ---- Phone books in a drop ----

TEST_F(PeopleDrop, PhoneBookThenPeopleFileAddsTheContactToTheLoadedBook) {
    FillStore({{"Old", "0", 'h', ""}});
    std::string book = File("book.pbk");
    // Bea's record is written as "Bea", "22", "w", "[met at work]" and an empty line; the brackets
    // belong to the file format and are gone again in the store.
    MakePhoneBook(book, {{"Bea", "22", 'w', "met at work"}, {"Dan", "44", 'h', ""}});
    // Order matters here: the load replaces Old with Bea and Dan, then Cat is sorted in between
    // them at index 1. The path stays that of the book, but Saved turns false because Cat is not
    // in the file.
    DropFiles({book, Person("cat", {Text("META:name", "Cat"), Text("META:hphone", "33")})});
    EXPECT_EQ(StoreContacts(), (std::vector<Contact>{{"Bea", "22", 'w', "met at work"},
                                                     {"Cat", "33", 'h', ""},
                                                     {"Dan", "44", 'h', ""}}));
    EXPECT_EQ(database->path, book);
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(PeopleDrop, PeopleFileBeforeAPhoneBookIsLostByItsLoad) {
    std::string book = File("book.pbk");
    MakePhoneBook(book, {{"Bea", "22", 'w', ""}});
    answers = {2}; // the People contact is unsaved work: "Don't save"
    DropFiles({Person("cat", {Text("META:name", "Cat")}), book});
    // The one alert is the question about unsaved work, answered in advance above; no file is
    // refused.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Bea"});
    ExpectRowsShowStore(List());
    EXPECT_TRUE(Saved);
}

TEST_F(PeopleDrop, TheLastGoodPhoneBookStays) {
    std::string first = File("first.pbk"), second = File("second.pbk");
    MakePhoneBook(first, {{"One", "1", 'h', ""}});
    MakePhoneBook(second, {{"Two", "2", 'h', ""}, {"Three", "3", 'w', ""}});
    DropFiles({first, second});
    // The second load replaces the first book, so One is gone. The file lists Two before Three,
    // but the store is sorted by name.
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Three", "Two"}));
    EXPECT_EQ(database->path, second);
    ExpectRowsShowStore(List());
}

TEST_F(PeopleDrop, FailedPhoneBookAlertsAndTheRowsFollowTheEmptiedStore) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    std::string broken = File("broken.pbk");
    // Five line breaks make one whole record whose name, number, location and note are all empty.
    // With the right type set below, the file gets as far as being loaded and fails there.
    WriteFile(broken, "\n\n\n\n\n");
    SetAttr(broken, "mime_type", "text/Vindara");
    DropFiles({broken});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kNotAPhoneBook);
    // Unlike the refused picture, which leaves the store alone, a load that fails has already
    // emptied it, so the old rows must go too.
    EXPECT_EQ(database->count, 0);
    ExpectRowsShowStore(List());
}

// ---- Through a real drop on the window ----

TEST_F(PeopleDrop, FilesDroppedFromAFileManagerArriveInOrder) {
    std::string ann = Person("ann", {Text("META:name", "Ann"), Text("META:wphone", "7")});
    std::string bob = Person("bob", {Text("META:name", "Bob")});
    // The drag and drop events only point to this data and do not own it, so it must outlive both.
    QMimeData data;
    // Bob comes first on purpose. He enters the empty store at 0, then Ann goes in at 0 and moves
    // him to 1. Handled the other way round, the drop would end with row 1 selected.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(bob)),
                  QUrl::fromLocalFile(QString::fromStdString(ann))});
    QWidget* window = Main()->Widget();
    // The events go straight to the window, so the point inside the list has to be given in the
    // window's coordinates.
    QPoint where = List()->Widget()->mapTo(window, QPoint(40, 40));
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // Qt delivers a real drop only after the drag was accepted; sendEvent would deliver it
    // regardless, so the test checks this itself.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // Runs whatever the drop has queued before the store and rows are read.
    ProcessEvents();
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Ann", "7", 'w', ""}, {"Bob", "No phone number", 'h', ""}}));
    ExpectRowsShowStore(List());
    // Ann was added last, at index 0.
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
}

} // namespace
