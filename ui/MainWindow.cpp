#include "MainWindow.h"

#include <cstring>

#include <Alert.h>
#include <algorithm>

#include <AppDefs.h>
#include <Application.h>
#include <Catalog.h>
#include <Entry.h>
#include <FilePanel.h>
#include <Message.h>
#include <Path.h>
#include <PathMonitor.h>
#include <Roster.h>
#include <String.h>

#include "AboutWindow.h"
#include "AddWindow.h"
#include "BookChange.h"
#include "BookFiles.h"
#include "ContactDrop.h"
#include "DialChoiceWindow.h"
#include "DialNumberWindow.h"
#include "EditWindow.h"
#include "MainView.h"
#include "MyColumnListView.h"
#include "NoteWindow.h"
#include "PeopleImport.h"
#include "PrintController.h"
#include "SyncController.h"
#include "alerts.h"
#include "commands.h"
#include "confloadsave.h"
#include "data.h"
#include "dial.h"
#include "dial_with.h"
#include "documents.h"
#include "identity.h"
#include "note_numbers.h"
#include "phone_uri.h"
#include "phonebook_file.h"
#include "recent_books.h"

namespace {

// The contact whose number this is, stored or in its note; "" when the book has none.
std::string contactOfDigits(const std::string& digits) {
    if (digits.empty()) return "";
    for (int32 i = 0; i < database->count; i++) {
        const Person* person = database->people[i];
        if (DigitsOf(person->tel) == digits) return person->name;
    }
    for (int32 i = 0; i < database->count; i++) {
        const Person* person = database->people[i];
        if (person->note[0] == '\0') continue;
        for (const NoteNumber& other : NumbersInNote(person->note))
            if (DigitsOf(other.number) == digits) return person->name;
    }
    return "";
}

} // namespace

namespace {
// The smallest window that still shows all five buttons and a few rows.
constexpr float kMinWidth = 450;
constexpr float kMinHeight = 299;
} // namespace

// Built at the frame's size, then given the size the person left it at; the views follow.
MainWindow::MainWindow(BRect frame)
    : BWindow(frame, B_NOT_TRANSLATED("Vindara"), B_TITLED_WINDOW, 0) {
    mainView = new MainView(Bounds());
    AddChild(mainView);
    SetSizeLimits(kMinWidth, 1e6f, kMinHeight, 1e6f);
    if (MainLayout.width > 0 && MainLayout.height > 0)
        ResizeTo(std::max(MainLayout.width, kMinWidth), std::max(MainLayout.height, kMinHeight));
    // A drop may come from any process: only files and contacts are taken from one, never a
    // command (deleting, emptying, dialing ...).
    AcceptDropped({B_SIMPLE_DATA, MSG_DRAG_ADD});
    mainView->SkinVindara();
    // The keys of every desktop program, beside the menus' own.
    AddShortcut('O', B_COMMAND_KEY, new BMessage(MSG_LOAD));
    AddShortcut('S', B_COMMAND_KEY | B_SHIFT_KEY, new BMessage(MSG_SAVE_AS));
    AddShortcut(B_F1_KEY, 0, new BMessage(MSG_HELP));
    BookChange::TellTo(this);
    files = std::make_unique<BookFiles>(this, mainView);
    sync = std::make_unique<SyncController>(this);
    print = std::make_unique<PrintController>(this);
    UpdateTitle();
}

MainWindow::~MainWindow() {
    BookChange::TellTo(nullptr);
}

// "NAME — Vindara", NAME the book's file name ("Untitled" without one), with the desktop's
// mark for unsaved changes. A "[*]" in the file name is shown as it is.
void MainWindow::UpdateTitle() {
    std::string name =
        database->path.empty() ? B_TRANSLATE("Untitled") : BPath(database->path.c_str()).Leaf();
    for (size_t at = name.find("[*]"); at != std::string::npos; at = name.find("[*]", at + 6))
        name.insert(at, "[*]");
    std::string title = name + "[*] — Vindara";
    if (title != Title()) SetTitle(title.c_str());
    SetModified(!Saved);
    FollowBook();
    ShowRecentBooks();
}

// The recent books as File > Recent Books and the file panels' places, once the list changed.
void MainWindow::ShowRecentBooks() {
    if (recentShown && *recentShown == RecentBooksChanges()) return;
    recentShown = RecentBooksChanges();
    std::vector<std::string> books = RecentBooks();
    mainView->ShowRecentBooks(books);
    BFilePanel::SetRecentFiles(books);
}

// A recent book is opened as one chosen in the Load panel.
void MainWindow::OpenRecent(BMessage* message) {
    const char* path = nullptr;
    if (message->FindString("path", &path) != B_OK || !path || path[0] != '/') return;
    BMessage load(MSG_LOAD);
    entry_ref ref(path);
    load.AddRef("refs", &ref);
    PostMessage(&load);
}

// The book's file is watched from the moment the store has one (a load, a save, a restore).
void MainWindow::FollowBook() {
    if (database->path.empty()) {
        bookMonitor.reset();
    } else if (!bookMonitor || bookMonitor->Path() != database->path) {
        bookMonitor = std::make_unique<BPathMonitor>(database->path.c_str(), this);
    }
}

void MainWindow::FileChangedOnDisk() {
    std::vector<uint32> selected;
    for (int32 index : mainView->List()->SelectedIndexes())
        if (index >= 0 && index < database->count) selected.push_back(database->people[index]->id);
    SaveReport report = PhoneBookFile::MergeFile(*database);
    if (!report.merged) return; // the same bytes, our own save, or no book any more (Save asks)
    BookChange::MergedOutside();
    mainView->Refresh();
    MyColumnListView* list = mainView->List();
    bool first = true;
    for (uint32 id : selected) {
        int32 row = list->RowOf(database->IndexOfId(id));
        if (row < 0) continue;
        list->Select(row, !first);
        first = false;
    }
    if (!first) list->ScrollToSelection();
    if (!Saved) ShowInfoAlert(MergeNotice(report.counts).c_str());
}

// Whatever a message did, the title then tells the book and whether it is saved.
void MainWindow::DispatchMessage(BMessage* message, BHandler* target) {
    BWindow::DispatchMessage(message, target);
    UpdateTitle(); // after a Quit the window has no widget left, and this changes nothing
}

void MainWindow::MessageReceived(BMessage* message) {
    if (sync->MessageReceived(message)) return;
    if (print->MessageReceived(message)) return;
    if (files->MessageReceived(message)) return;
    switch (message->what) {
    case MSG_ADD:
        OpenAdd();
        break;
    case MSG_EDIT:
        OpenEdit();
        break;
    case MSG_DELETE:
        DeleteSelected();
        break;
    case MSG_NOTE:
        OpenNote();
        break;
    case MSG_DIAL:
        DialSelected();
        break;
    case MSG_FIND:
        mainView->StartFind();
        break;
    case MSG_OPEN_RECENT:
        OpenRecent(message);
        break;
    case MSG_ASK_NUMBER:
        (new DialNumberWindow(ChildFrame(BRect(0, 0, 300, 88), 75, 75), this))->Show();
        break;
    case MSG_DIAL_NUMBER:
        DialNumber(message);
        break;
    case MSG_DIAL_CHOSEN:
        DialChosen(message);
        break;
    case MSG_DIAL_WITH:
        ChangeDialer(message);
        break;
    case MSG_FIND_CHANGED:
        mainView->FindChanged();
        break;
    case MSG_SKIN:
        ChangeSkin(message);
        break;
    case MSG_COM:
        ChangePort(message);
        break;
    case MSG_ABOUT:
        OpenAbout();
        break;
    case MSG_HELP:
        OpenHelp();
        break;
    case MSG_REFRESH:
        RefreshRows();
        break;
    case B_PATH_MONITOR:
        FileChangedOnDisk();
        break;
    case MSG_INDEX:
        SelectIndex(message);
        break;
    case MSG_IMPORT_PEOPLE:
        PeopleImport::ImportFolder();
        break;
    case MSG_UNDO:
    case MSG_REDO:
        BookChange::Undo(message->what == MSG_UNDO);
        break;
    case MSG_DRAG_ADD:
        ContactDrop::AddContacts(*message);
        break;
    default:
        BWindow::MessageReceived(message);
    }
}

bool MainWindow::QuitRequested() {
    if (!files->MayQuit()) return false;
    KeepLayout();
    be_app->PostMessage(B_QUIT_REQUESTED);
    return true;
}

// For the settings, which are written when the program ends.
void MainWindow::KeepLayout() const {
    MainLayout.width = Frame().Width();
    MainLayout.height = Frame().Height();
    MainLayout.columns = mainView->ColumnWidths();
}

// A child window's frame: the rectangle moved by an offset from the main window's corner.
BRect MainWindow::ChildFrame(BRect rect, float dx, float dy) const {
    BRect frame = Frame();
    rect.OffsetBy(frame.left + dx, frame.top + dy);
    return rect;
}

// The store index of the contact in the first selected row; -1 when none is selected.
int32 MainWindow::FirstSelected() const {
    MyColumnListView* list = mainView->List();
    return list->StoreIndex(list->CurrentSelection(0));
}

void MainWindow::OpenAdd() {
    (new AddWindow(ChildFrame(BRect(0, 0, 300, 350), 75, 75)))->Show();
}

void MainWindow::OpenEdit() {
    int32 row = FirstSelected();
    if (row < 0 || row >= database->count) return;
    (new EditWindow(row, ChildFrame(BRect(0, 0, 300, 350), 75, 75)))->Show();
}

void MainWindow::OpenNote() {
    int32 row = FirstSelected();
    if (row < 0 || row >= database->count) return;
    const Person* person = database->people[row];
    if (person->note[0] == '\0') return;
    // Sized to the name, so a long name is shown whole.
    std::string title = BTranslateFormat("Note for %name%", {{"name", person->name}});
    (new NoteWindow(person->note, ChildFrame(BRect(0, 0, 400, 240), 25, 75), title.c_str()))
        ->Show();
}

void MainWindow::OpenAbout() {
    (new AboutWindow(ChildFrame(BRect(0, 0, 299, 249), 75, 75)))->Show();
}

// The first selected contact's number; when its note holds other numbers, the person chooses
// one of them first (DialChoiceWindow).
void MainWindow::DialSelected() {
    int32 row = FirstSelected();
    if (row < 0 || row >= database->count) return;
    const Person* person = database->people[row];
    std::vector<NoteNumber> others = NumbersInNote(person->note, person->tel);
    if (others.empty()) {
        Dial(person->tel, "", false);
        return;
    }
    std::vector<DialChoiceWindow::Choice> choices{{person->tel, person->tel, true}};
    for (const NoteNumber& other : others)
        choices.push_back({other.label + ": " + other.number, other.number, false});
    float height = DialChoiceWindow::HeightFor(choices.size());
    (new DialChoiceWindow(ChildFrame(BRect(0, 0, 300, height), 75, 75), this, person->name,
                          std::move(choices)))
        ->Show();
}

// A number chosen among a contact's: its stored number dials as the Dial button dials it; a
// number of its note shows every digit dialled, with the contact's name.
void MainWindow::DialChosen(BMessage* message) {
    const char* number = nullptr;
    const char* contact = "";
    bool stored = false;
    if (message->FindString("number", &number) != B_OK) return;
    message->FindString("contact", &contact);
    message->FindBool("stored", &stored);
    Dial(number, stored ? "" : contact, !stored);
}

// Dials the number the way chosen in the Dial menu: handed to another program as a tel: link,
// or on the modem by a dial thread.
void MainWindow::Dial(const std::string& number, const std::string& contact, bool outside) {
    std::string port = PortToDial(COM.String());
    BRoster::LinkHandler handler = HandlerToDial(TelHandlers(), DialWith.String(), port);
    if (!handler.id.empty()) {
        DialWithProgram(number, handler,
                        [](const std::string& text) { ShowInfoAlert(text.c_str()); });
        return;
    }
    StartDial(number.c_str(), port.c_str(), contact.c_str(), outside);
}

// A number from a tel: or callto: link or the Dial Number window, dialled as the Dial button
// dials a contact's; the alert names the contact whose number it is, when the book has one
// (as its number or one of its note's).
void MainWindow::DialNumber(BMessage* message) {
    const char* text = nullptr;
    if (message->FindString("number", &text) != B_OK) return;
    std::string number = NumberOfPhoneUri(text);
    if (number.find_first_not_of(" \t") == std::string::npos) return;
    Dial(number, contactOfDigits(DigitsOf(number)), true);
}

// Every selected row's contact goes, as one step. The row that then takes the first one's
// place is selected, else the last row before it.
void MainWindow::DeleteSelected() {
    MyColumnListView* list = mainView->List();
    int32 first = list->CurrentSelection(0);
    if (first < 0) return;
    int32 next = first;
    while (next < list->CountItems() && list->IsItemSelected(next))
        next++;
    if (next == list->CountItems()) next = first - 1;
    int32 nextIndex = list->StoreIndex(next);
    uint32 nextId = nextIndex >= 0 ? database->people[nextIndex]->id : 0;
    std::vector<int32> indexes = list->SelectedIndexes();
    std::sort(indexes.begin(), indexes.end());
    BookChange change;
    for (size_t k = 0; k < indexes.size(); k++)
        change.Delete(indexes[k] - int32(k)); // each one deleted moves the later ones up
    if (nextId != 0) change.Select(database->IndexOfId(nextId));
    change.Done();
}

// An import asks for one rebuild per added contact; only the last of those still waiting needs
// to run, since each rebuild replaces every row and selects the first one anew.
void MainWindow::RefreshRows() {
    if (IsMessageWaiting(MSG_REFRESH)) return;
    mainView->Refresh();
}

// "index" is a store index; without one, the first row.
void MainWindow::SelectIndex(BMessage* message) {
    int32 index = 0;
    if (message->FindInt32("index", &index) == B_OK) {
        SelectContact(index);
        return;
    }
    MyColumnListView* list = mainView->List();
    if (list->CountItems() == 0) return;
    list->Select(0, false);
    list->ScrollToSelection();
}

// Selects the contact's row and scrolls it into view. A contact that a find hides ends the
// find, so that the contact just added or changed shows; an index of no contact changes
// nothing.
void MainWindow::SelectContact(int32 index) {
    MyColumnListView* list = mainView->List();
    int32 row = list->RowOf(index);
    if (row < 0 && mainView->Finding() && index >= 0 && index < database->count) {
        mainView->EndFind();
        row = list->RowOf(index);
    }
    if (row < 0) return;
    list->Select(row, false);
    list->ScrollToSelection();
}

void MainWindow::ChangeSkin(BMessage* message) {
    const char* path = nullptr;
    if (message->FindString("SkinPath", &path) != B_OK) return;
    SkinPath = path;
    mainView->SkinVindara();
}

// A port chosen in the Dial menu: the modem on it dials from now on.
void MainWindow::ChangePort(BMessage* message) {
    const char* port = nullptr;
    if (message->FindString("com", &port) != B_OK) return;
    COM = port;
    DialWith = "";
}

// Another program chosen in the Dial menu dials from now on; the port stays for later.
void MainWindow::ChangeDialer(BMessage* message) {
    const char* handler = nullptr;
    if (message->FindString("handler", &handler) != B_OK) return;
    DialWith = handler;
}

void MainWindow::OpenHelp() {
    // The guide is written in English only: a person reading another language is told first.
    if (std::strcmp(BTranslationLanguage(), "en") != 0)
        ShowInfoAlert(B_TRANSLATE("The user guide is in English."));
    BString path(VindaraPath.Path());
    path << "/Doc/Readme.html";
    BEntry entry(path.String(), false);
    entry_ref ref;
    entry.GetRef(&ref);
    // Without a browser the guide would silently stay closed: say where it is instead.
    if (be_roster->Launch(&ref) == B_ERROR)
        ShowInfoAlert(BTranslateFormat("No program was found to show the user guide. It is the "
                                       "file\n%file%",
                                       {{"file", path.String()}})
                          .c_str());
}
