/*
 * Sets up a private world for the program, runs it inside the test process and acts on it as a
 * person would. SetUp redirects folders, environment, alerts, file panels and serial ports before
 * Start creates the application, and TearDown undoes this once the application is gone. Tests then
 * send messages or mouse events, and the helpers run the event loop before they return, so that
 * the effects can be checked at once. The store and its Saved flag are globals shared by the tests
 * of one process, so they are reset at both ends.
 */
#include "ProgramFixture.h"

#include "data.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <AppDefs.h>
#include <Application.h>
#include <Entry.h>
#include <FilePanel.h>
#include <HomeFolder.h>
#include <Message.h>
#include <Roster.h>
#include <SerialPort.h>
#include <View.h>
#include <Window.h>

#include "EventLoop.h"
#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "Skin.h"
#include "confloadsave.h"
#include "vindara.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <TestingHooks.h>

namespace fs = std::filesystem;

void ProgramFixture::SetUp() {
    char pattern[] = "/tmp/vindara-program-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    program = root + "/Vindara";
    home = root + "/home";
    fs::create_directories(program);
    fs::create_directories(home);
    // The user's settings, data and temporary files stay inside the test's folder.
    for (const auto& [variable, folder] : userFolders()) {
        const char* before = getenv(variable);
        // An unset variable is kept as nullopt, apart from one set to an empty value, so that
        // TearDown can unset it again.
        savedEnvironment.emplace_back(variable,
                                      before ? std::optional<std::string>(before) : std::nullopt);
        fs::create_directories(root + "/" + folder);
        setenv(variable, (root + "/" + folder).c_str(), 1);
    }
    fs::path built = VINDARA_BUILD_DIR;
    // A part that the build folder lacks is skipped, so a test that needs it must make it itself.
    for (const char* part : {"Skins", "Doc", "about.jpg"})
        if (fs::exists(built / part))
            fs::copy(built / part, fs::path(program) / part, fs::copy_options::recursive);

    SetProgramFileForTesting((program + "/vindara").c_str());
    SetHomeFolderForTesting(home.c_str());
    // Answers each alert at once, so no test waits for a person. With answers {1, kEscape}, the
    // first alert gets button 1, the second its Escape button (or 0 if it has none), and a third
    // finds the queue empty and gets 0.
    BAlert::SetResponder([this](const AlertRecord& record) {
        alerts.push_back(record);
        if (answers.empty()) return int32(0);
        int32 answer = answers.front();
        answers.pop_front();
        if (answer == kEscape) return record.escapeButton >= 0 ? record.escapeButton : int32(0);
        return answer;
    });
    SetOpenerForTesting([this](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    // An empty list means a machine without serial ports, whatever the real one has; TearDown
    // passes nullopt instead to drop the replacement.
    SetSerialDevicesForTesting(std::vector<std::string>{});
    ClearFilePanelsShownForTesting();
    database->New();
    Saved = true;
}

void ProgramFixture::Start() {
    color = {0, 0, 0, 0}; // as before a program's first skin
    app = new VindaraApp();
    ProcessEvents();
}

// The order matters: panels and windows are closed while the application still exists, and the
// alert and opener hooks stay until it is deleted, as closing may still use them. They capture
// this fixture, so they must be cleared before it is destroyed.
void ProgramFixture::TearDown() {
    Saved = true; // closing asks nothing
    while (CancelNewestFilePanelForTesting()) {
    }
    // The windows are gathered first, so that none is closed while the loop walks the list of
    // loopers.
    std::vector<BWindow*> windows;
    for (BLooper* looper : BLooper::Loopers())
        if (auto* window = dynamic_cast<BWindow*>(looper)) windows.push_back(window);
    for (BWindow* window : windows)
        window->Quit();
    ProcessEvents();
    delete app;
    app = nullptr;
    ProcessEvents();
    database->New();
    Saved = true;
    BAlert::SetResponder({});
    SetOpenerForTesting({});
    SetSerialDevicesForTesting(std::nullopt);
    ClearFilePanelsShownForTesting();
    SetProgramFileForTesting(nullptr);
    SetHomeFolderForTesting(nullptr);
    for (const auto& [variable, value] : savedEnvironment)
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
    savedEnvironment.clear();
    // With an error code remove_all does not throw, so a leftover file cannot fail the test here.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string ProgramFixture::ProgramPath(const std::string& relative) const {
    return relative.empty() ? program : program + "/" + relative;
}

// The folder names here must match those in ConfigHome, DataHome and TempFolder, which build their
// paths on their own.
const std::vector<std::pair<const char*, const char*>>& ProgramFixture::userFolders() {
    static const std::vector<std::pair<const char*, const char*>> folders = {
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"TMPDIR", "tmp"},
        {"XDG_RUNTIME_DIR", "runtime"}};
    return folders;
}

std::string ProgramFixture::ConfigHome(const std::string& relative) const {
    return relative.empty() ? root + "/config" : root + "/config/" + relative;
}

std::string ProgramFixture::DataHome(const std::string& relative) const {
    return relative.empty() ? root + "/data" : root + "/data/" + relative;
}

std::string ProgramFixture::TempFolder() const {
    return root + "/tmp";
}

std::string ProgramFixture::HomePath(const std::string& relative) const {
    return relative.empty() ? home : home + "/" + relative;
}

std::string ProgramFixture::SkinFolder(const std::string& skin) const {
    return program + "/Skins/" + skin;
}

// Needs the Default skin in the program folder, so it works only after SetUp has copied the skins.
// Making the same skin twice overwrites its files, and a name in without that does not exist is
// ignored.
std::string ProgramFixture::MakeSkin(const std::string& name,
                                     const std::vector<std::string>& without) {
    fs::path folder = SkinFolder(name);
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(SkinFolder("Default")))
        fs::copy(file.path(), folder / file.path().filename(),
                 fs::copy_options::overwrite_existing);
    for (const std::string& file : without)
        fs::remove(folder / file);
    return folder.string();
}

void ProgramFixture::WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ProgramFixture::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProgramFixture::SetSerialPorts(const std::vector<std::string>& ports) {
    SetSerialDevicesForTesting(ports);
}

// Null before Start and after TearDown. View and List go through it without a check, so they and
// the helpers built on them need a started program.
MainWindow* ProgramFixture::Main() const {
    return app ? app->mainWindow : nullptr;
}

MainView* ProgramFixture::View() const {
    return Main()->View();
}

MyColumnListView* ProgramFixture::List() const {
    return View()->List();
}

void ProgramFixture::Send(uint32 what) {
    Send(BMessage(what));
}

// Posting alone would only queue the message; ProcessEvents handles it before this returns.
void ProgramFixture::Send(const BMessage& message) {
    Main()->PostMessage(&message);
    ProcessEvents();
}

void ProgramFixture::FillStore(const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts) {
        // Person is filled with pointers to writable text, so the strings are copied; the pointers
        // hold only until the end of this pass of the loop.
        std::string name = c.name, tel = c.tel, note = c.note;
        Person person{
            .name = name.data(), .tel = tel.data(), .location = c.location, .note = note.data()};
        database->Create(person);
    }
    Send(0x72656672); // 'refr'
}

// The store sorts by name, so with more than ten contacts a row's index may differ from the number
// in its name.
void ProgramFixture::FillNumbered(int32 count) {
    std::vector<Contact> contacts;
    for (int32 i = 0; i < count; i++)
        contacts.push_back({"Contact " + std::to_string(i), "555-" + std::to_string(i), 'h', ""});
    FillStore(contacts);
}

std::vector<BWindow*> ProgramFixture::OtherWindows() const {
    std::vector<BWindow*> windows;
    for (BLooper* looper : BLooper::Loopers())
        if (auto* window = dynamic_cast<BWindow*>(looper))
            if (window != Main()) windows.push_back(window);
    return windows;
}

std::vector<int32> ProgramFixture::SelectedRows() const {
    std::vector<int32> rows;
    for (int32 i = 0; i < List()->CountItems(); i++)
        if (List()->IsItemSelected(i)) rows.push_back(i);
    return rows;
}

// Sends the events straight to the widget, at its middle: (50, 10) for one of 100 by 20. The
// buttons argument is the state after the event, so the left button is held in the press and no
// longer in the release.
void ProgramFixture::Click(BView* view) {
    QWidget* widget = view->Widget();
    QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    ProcessEvents();
}

namespace {

// Where a person presses on a row: inside its name, in list coordinates and in those of the
// widget under that point.
struct RowSpot {
    QWidget* list;
    QWidget* target;
    QPoint inList, local;
};

// For a row whose frame starts at left 0 and top 40 and is 20 high, the point is (30, 50) in the
// list. The event must go to the child widget under that point, in the child's own coordinates;
// where there is no child, the list itself takes it.
RowSpot spotOf(MyColumnListView* rows, int32 row) {
    BRect frame = rows->ItemFrame(row);
    QWidget* list = rows->Widget();
    QPoint inList(int(frame.left) + 30, int(frame.top + frame.Height() / 2));
    QWidget* target = list->childAt(inList);
    if (!target) target = list;
    return {list, target, inList, target->mapFrom(list, inList)};
}

} // namespace

void ProgramFixture::ClickRow(int32 row, bool ctrl) {
    RowSpot at = spotOf(List(), row);
    QTest::mouseClick(at.target, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                      at.local);
    ProcessEvents();
}

QPoint ProgramFixture::DragRow(int32 row, std::optional<QPoint> cursor) {
    RowSpot at = spotOf(List(), row);
    QTest::mousePress(at.target, Qt::LeftButton, Qt::NoModifier, at.local);
    // The pointer is placed before the move is sent, so that code asking for the cursor position
    // during the drag already finds it there.
    if (cursor) QCursor::setPos(at.list->mapToGlobal(*cursor));
    // Just beyond the distance at which Qt counts a move as a drag: with a start distance of 10
    // the pointer goes 14 right and 2 down.
    QPoint moved = at.local + QPoint(QApplication::startDragDistance() + 4, 2);
    // A move changes no button, hence NoButton, but the left one is still held, which makes this a
    // drag and not a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(moved), at.target->mapToGlobal(QPointF(moved)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at.target, &move);
    QTest::mouseRelease(at.target, Qt::LeftButton, Qt::NoModifier, moved);
    ProcessEvents();
    return at.inList;
}

std::vector<std::string> ProgramFixture::RowNames() const {
    std::vector<std::string> names;
    for (int32 i = 0; i < List()->CountItems(); i++)
        names.push_back(static_cast<Item*>(List()->ItemAt(i))->Text(1));
    return names;
}

void ProgramFixture::ChooseAndConfirm(uint32 what, const std::vector<std::string>& paths) {
    // Forgets earlier panels, so that the count below covers only the one this command opens. A
    // failed ASSERT leaves this helper but not the calling test, which goes on.
    ClearFilePanelsShownForTesting();
    Send(what);
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting(paths));
    ProcessEvents();
}

void ProgramFixture::DropFiles(const std::vector<std::string>& paths) {
    // All paths go into one message under the same name, as a single drop of several files, and
    // not as one message each.
    BMessage drop(B_SIMPLE_DATA);
    for (const std::string& path : paths) {
        entry_ref ref(path.c_str());
        drop.AddRef("refs", &ref);
    }
    drop.SetDropInfo(BPoint(10, 10), BPoint(0, 0), true);
    Send(drop);
}

QImage ProgramFixture::Grab() const {
    // Lets pending layout and changes finish first, so that the picture shows the current state.
    ProcessEvents();
    return Main()->Widget()->grab().toImage();
}
