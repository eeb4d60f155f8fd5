#include "MainView.h"

#include <AppDefs.h>
#include <Bitmap.h>
#include <CLVContainerView.h>
#include <Catalog.h>
#include <Directory.h>
#include <Entry.h>
#include <FindDirectory.h>
#include <Font.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <Path.h>
#include <SerialPort.h>
#include <StringView.h>
#include <TextControl.h>

#include "ContactColumns.h"
#include "Item.h"
#include "MyColumnListView.h"
#include "alerts.h"
#include "commands.h"
#include "confloadsave.h"
#include "data.h"
#include "dial.h"
#include "dial_with.h"
#include "path_text.h"
#include "unarchive.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Room for a serial device's name: at most 31 characters.
const size_t kDeviceNameLength = 32;

// A menu command: Ctrl with the shortcut letter (none for 0), and Shift when shifted.
struct MenuEntry {
    const char* label;
    uint32 what;
    char shortcut;
    uint32 modifiers = 0;
};

const MenuEntry kFileItems[] = {
    {B_TRANSLATE_MARK("New"), MSG_NEW, 'N'},
    {B_TRANSLATE_MARK("Load ..."), MSG_LOAD, 'L'},
    {B_TRANSLATE_MARK("Save"), MSG_SAVE, 'S'},
    {B_TRANSLATE_MARK("Save As ..."), MSG_SAVE_AS, 'A'},
    {B_TRANSLATE_MARK("Import People Files"), MSG_IMPORT_PEOPLE, 'P'},
    {B_TRANSLATE_MARK("Import ..."), MSG_IMPORT, 'I'},
    {B_TRANSLATE_MARK("Export ..."), MSG_EXPORT, 'E'},
    {B_TRANSLATE_MARK("Import vCard ..."), MSG_VCARD_IMPORT, 'I', B_SHIFT_KEY},
    {B_TRANSLATE_MARK("Export vCard ..."), MSG_VCARD_EXPORT, 'E', B_SHIFT_KEY},
    {B_TRANSLATE_MARK("Import CSV ..."), MSG_CSV_IMPORT, 0},
    {B_TRANSLATE_MARK("Export CSV ..."), MSG_CSV_EXPORT, 0},
    {B_TRANSLATE_MARK("Print ..."), MSG_PRINT, 'P', B_SHIFT_KEY}, // Ctrl+P stays the People import
    {B_TRANSLATE_MARK("Export PDF ..."), MSG_EXPORT_PDF, 0},
    {B_TRANSLATE_MARK("Print Notes"), MSG_PRINT_NOTES, 0},
    {B_TRANSLATE_MARK("Sync ..."), MSG_SYNC_WINDOW, 0},
    {B_TRANSLATE_MARK("Sync Now"), MSG_SYNC_NOW, 'R'},
    {B_TRANSLATE_MARK("Quit"), B_QUIT_REQUESTED,
     'Q'}, // as the close box: asks about unsaved changes
};

// Undo and Redo of the changes to the contacts, several steps back; a new contact; find.
const MenuEntry kEditItems[] = {
    {B_TRANSLATE_MARK("Undo"), MSG_UNDO, 'Z'},
    {B_TRANSLATE_MARK("Redo"), MSG_REDO, 'Z', B_SHIFT_KEY},
    {B_TRANSLATE_MARK("Add Contact ..."), MSG_ADD, 'N', B_SHIFT_KEY},
    {B_TRANSLATE_MARK("Find"), MSG_FIND, 'F'},
};

const MenuEntry kHelpItems[] = {
    {B_TRANSLATE_MARK("About"), MSG_ABOUT, 'B'},
    {B_TRANSLATE_MARK("Help"), MSG_HELP, 'H'},
};

// The entries' items, and the submenu after the item of the command after.
template <size_t N>
BMenu* menuOf(const char* name, const MenuEntry (&entries)[N], uint32 after = 0,
              BMenu* submenu = nullptr) {
    BMenu* menu = new BMenu(name);
    for (const MenuEntry& entry : entries) {
        menu->AddItem(new BMenuItem(B_TRANSLATE_NOCOLLECT(entry.label), new BMessage(entry.what),
                                    entry.shortcut, entry.modifiers));
        if (submenu && entry.what == after) menu->AddItem(submenu);
    }
    return menu;
}

BMenuItem* choiceItem(const char* label, uint32 what, const char* field, const char* value,
                      bool marked) {
    BMessage* message = new BMessage(what);
    message->AddString(field, value);
    BMenuItem* item = new BMenuItem(label, message);
    item->SetMarked(marked);
    return item;
}

} // namespace

MainView::MainView(BRect frame) : BView(frame, "MainView", B_FOLLOW_ALL, B_WILL_DRAW) {
    BuildMenuBar();
    BuildList();
    BuildFindField();
}

// The rows follow the skin (their note marks are its files); a notice waits until both are done.
void MainView::SkinVindara() {
    std::string notice = skin.Apply();
    Refresh();
    Invalidate();
    if (!notice.empty()) ShowInfoAlert(notice.c_str());
}

void MainView::BuildMenuBar() {
    BRect bounds = Bounds();
    bounds.bottom = 18;
    menuBar =
        new BMenuBar(bounds, "MenuBar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
    AddChild(menuBar);
    // The recent books come last before Quit, where every other item keeps its Alt key.
    recentMenu = new BMenu(B_TRANSLATE("Recent Books"));
    ShowRecentBooks({});
    menuBar->AddItem(menuOf(B_TRANSLATE("File"), kFileItems, MSG_SYNC_NOW, recentMenu));
    menuBar->AddItem(menuOf(B_TRANSLATE("Edit"), kEditItems));
    menuBar->AddItem(BuildSkinsMenu());
    menuBar->AddItem(BuildDialMenu());
    menuBar->AddItem(menuOf("?", kHelpItems));
}

// One item per book, named by its file and folder (a name that is not UTF-8 shows U+FFFD where
// it cannot be read); the menu is greyed while there is none.
void MainView::ShowRecentBooks(const std::vector<std::string>& books) {
    recentMenu->RemoveItems(0, recentMenu->CountItems());
    for (const std::string& path : books) {
        BMessage* message = new BMessage(MSG_OPEN_RECENT);
        message->AddString("path", path.c_str());
        std::string label = NameOf(path) + "  (" + FolderOf(path) + ")";
        recentMenu->AddItem(new BMenuItem(label.c_str(), message));
    }
    recentMenu->SetEnabled(!books.empty());
}

// One item per entry of the shipped skins folder, in the folder's order, then one per skin of
// the user's own ($XDG_DATA_HOME/vindara/Skins); the current skin is marked.
BMenu* MainView::BuildSkinsMenu() {
    BMenu* menu = new BMenu(B_TRANSLATE("Skins"));
    menu->SetRadioMode(true);
    BPath shipped(VindaraPath.Path(), B_NOT_TRANSLATED("Skins"));
    AddSkinItems(menu, shipped);
    BPath own;
    if (find_directory(B_USER_DATA_DIRECTORY, &own) == B_OK &&
        own.Append("vindara/Skins") == B_OK && !(own == shipped))
        AddSkinItems(menu, own);
    return menu;
}

void MainView::AddSkinItems(BMenu* menu, const BPath& folder) {
    BDirectory skins(folder.Path());
    BEntry entry;
    while (skins.GetNextEntry(&entry) == B_OK) {
        BPath path;
        if (entry.GetPath(&path) != B_OK) break;
        menu->AddItem(
            choiceItem(path.Leaf(), MSG_SKIN, "SkinPath", path.Path(), SkinPath == path.Path()));
    }
}

// How to dial: the serial ports for the modem, highest index first, then the desktop's other
// programs that take tel: links; the way a Dial goes now is marked.
BMenu* MainView::BuildDialMenu() {
    BMenu* menu = new BMenu(B_TRANSLATE("Dial"));
    menu->SetRadioMode(true);
    std::vector<BRoster::LinkHandler> handlers = TelHandlers();
    std::string dialsWith = HandlerToDial(handlers, DialWith.String(), PortToDial(COM.String())).id;
    BSerialPort serial;
    for (int32 i = serial.CountDevices() - 1; i >= 0; i--) {
        char port[kDeviceNameLength] = "";
        if (serial.GetDeviceName(i, port, sizeof port) != B_OK) continue;
        menu->AddItem(choiceItem(port, MSG_COM, "com", port, dialsWith.empty() && COM == port));
    }
    for (const BRoster::LinkHandler& handler : handlers)
        menu->AddItem(choiceItem(handler.name.c_str(), MSG_DIAL_WITH, "handler", handler.id.c_str(),
                                 handler.id == dialsWith));
    menu->AddCommandItem(
        new BMenuItem(B_TRANSLATE("Dial Number ..."), new BMessage(MSG_ASK_NUMBER), 'D'));
    return menu;
}

void MainView::BuildList() {
    CLVContainerView* container = nullptr;
    list =
        new MyColumnListView(BRect(10, 30, 425, 380), &container, "List", B_FOLLOW_ALL,
                             B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST,
                             false, false, true, false, B_PLAIN_BORDER, be_plain_font);
    list->SetInvocationMessage(new BMessage(MSG_DIAL));
    AddContactColumns(list);
    AddChild(container);
    listContainer = container;
    // The widths the person left; "Name" takes what the others leave.
    if (MainLayout.columns.size() == size_t(list->CountColumns())) {
        for (int32 i = 0; i < list->CountColumns(); i++)
            if (i != list->StretchColumn()) list->SetColumnWidth(i, MainLayout.columns[size_t(i)]);
        columnsChosen = true;
    }
}

std::vector<float> MainView::ColumnWidths() const {
    std::vector<float> widths;
    for (int32 i = 0; i < list->CountColumns(); i++)
        widths.push_back(list->ColumnAt(i)->Width());
    return widths;
}

// Location and number as wide as their widest text, so that no number is cut while the
// window has room for it; once the person has chosen widths, a column only ever widens here.
// Of a million numbers only the longest in bytes are measured: the widest is among them.
void MainView::FitColumns() {
    const float padding = 12;
    size_t longest = 0;
    for (int32 i = 0; i < database->count; i++)
        longest = std::max(longest, std::strlen(database->people[i]->tel));
    float number = list->LabelFont().StringWidth(kContactColumns[kNumberColumn].label);
    int32 measured = 0;
    for (int32 i = 0; i < database->count && measured < 1000; i++) {
        const char* tel = database->people[i]->tel;
        if (std::strlen(tel) + 4 < longest) continue;
        number = std::max(number, list->CurrentFont().StringWidth(tel));
        measured++;
    }
    float location = list->LabelFont().StringWidth(kContactColumns[kLocationColumn].label);
    for (const char* text : {"HOME", "WORK"})
        location = std::max(location, list->CurrentFont().StringWidth(text));
    bool chosen = columnsChosen || list->ColumnsResized();
    for (auto [column, width] : {std::pair{kLocationColumn, location + padding},
                                 std::pair{kNumberColumn, number + padding}}) {
        float now = list->ColumnAt(column)->Width();
        width = std::ceil(width);
        list->SetColumnWidth(column, chosen ? std::max(now, width) : width);
    }
}

// Under the list, hidden until a find starts; the list then gives up the room it takes.
void MainView::BuildFindField() {
    BRect below = listContainer->Frame();
    findField =
        new BTextControl(BRect(below.left, below.bottom - 22, below.right, below.bottom), "Find",
                         B_TRANSLATE("Find:"), "", nullptr, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM);
    findField->SetDivider(38);
    findField->SetModificationMessage(new BMessage(MSG_FIND_CHANGED));
    AddChild(findField);
    findField->Hide();
    // Over the empty rows of a find that matched nothing.
    BRect rows = list->Bounds();
    noMatch = new BStringView(
        BRect(8, float(list->HeaderHeight()) + 8, rows.right - 8, float(list->HeaderHeight()) + 28),
        "NoMatch", B_TRANSLATE("No contact matches"), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    list->AddChild(noMatch);
    noMatch->Hide();
}

// Whether the words typed found nothing; the field's text is UTF-8 the person typed.
void MainView::ShowWhetherAnyMatch() {
    const char* text = findField->Text();
    bool typed = std::strspn(text, " \t") < std::strlen(text);
    if (finding && typed && list->CountItems() == 0)
        noMatch->Show();
    else
        noMatch->Hide();
}

void MainView::StartFind() {
    if (!finding) {
        finding = true;
        BRect frame = listContainer->Frame();
        float fieldHeight = findField->Frame().Height() + 4;
        listContainer->ResizeTo(frame.Width(), frame.Height() - fieldHeight);
        findField->MoveTo(BPoint(frame.left, frame.bottom - findField->Frame().Height()));
        findField->Show();
        if (!search.IsIndexed()) search.Index(*database);
    }
    findField->MakeFocus(true);
}

void MainView::FindChanged() {
    if (!finding) return;
    int32 selected = list->StoreIndex(list->CurrentSelection(0));
    std::string text = findField->Text();
    bool indexed = search.IsIndexed() && search.Count() == database->count;
    if (!indexed) search.Index(*database);
    // A key typed at the end only narrows what is shown.
    if (indexed && !narrowedBy.empty() && text.compare(0, narrowedBy.size(), narrowedBy) == 0)
        search.Narrow(text, narrowedBy, matches);
    else
        search.Find(text, matches);
    narrowedBy = text;
    if (indexed) {
        ShowMatches();
    } else {
        RemoveRows();
        AddRows();
    }
    SelectContact(selected);
    ShowWhetherAnyMatch();
}

void MainView::EndFind() {
    if (!finding) return;
    int32 selected = list->StoreIndex(list->CurrentSelection(0));
    finding = false;
    findField->SetText("");
    findField->Hide();
    BRect frame = listContainer->Frame();
    listContainer->ResizeTo(frame.Width(), findField->Frame().bottom - frame.top);
    search.Clear();
    matches.clear();
    narrowedBy.clear();
    RemoveRows();
    AddRows();
    SelectContact(selected);
    ShowWhetherAnyMatch();
    list->MakeFocus(true);
}

void MainView::KeyDown(const char* bytes, int32 numBytes) {
    char key = numBytes > 0 ? bytes[0] : '\0';
    if (finding && key == B_ESCAPE)
        EndFind();
    else if (finding && (key == B_DOWN_ARROW || key == B_ENTER))
        list->MakeFocus(true);
    else
        BView::KeyDown(bytes, numBytes);
}

// Selects the contact's row and scrolls it into view; the first row when it has none.
void MainView::SelectContact(int32 index) {
    int32 row = list->RowOf(index);
    if (row < 0) row = list->CountItems() > 0 ? 0 : -1;
    if (row < 0) return;
    list->Select(row, false);
    list->ScrollToSelection();
}

void MainView::AddRows() {
    if (!finding) {
        list->ShowEveryContact();
        for (int32 i = 0; i < database->count; i++)
            list->AddItem(new Item(*database->people[i], *marks));
        return;
    }
    std::erase_if(matches, [](int32_t i) { return i >= database->count; });
    for (int32_t i : matches)
        list->AddItem(new Item(*database->people[i], *marks));
    list->ShowContacts({matches.begin(), matches.end()});
}

// The rows shown become those of the matches: the rows of contacts that still match stay as
// they are, the others go and the new matches get rows, each in one pass over the list (a
// million rows made anew cost more than the search).
void MainView::ShowMatches() {
    std::erase_if(matches, [](int32_t i) { return i >= database->count; });
    int32 rows = list->CountItems();
    std::vector<int32> kept, at;
    std::vector<BListItem*> added;
    kept.reserve(std::min(size_t(rows), matches.size()));
    size_t m = 0;
    int32 keptRows = 0;
    for (int32 row = 0; row < rows || m < matches.size();) {
        int32 shown = row < rows ? list->StoreIndex(row) : database->count;
        int32 match = m < matches.size() ? matches[m] : database->count;
        if (shown == match) {
            kept.push_back(row++);
            keptRows++;
            m++;
        } else if (shown < match) {
            row++;
        } else {
            at.push_back(keptRows);
            added.push_back(new Item(*database->people[match], *marks));
            m++;
        }
    }
    for (BListItem* gone : list->KeepItems(kept))
        delete gone;
    list->InsertItems(at, added);
    list->ShowContacts({matches.begin(), matches.end()});
}

void MainView::RemoveRows() {
    int32 count = list->CountItems();
    std::vector<CLVListItem*> rows;
    rows.reserve(size_t(count));
    for (int32 i = 0; i < count; i++)
        rows.push_back(static_cast<CLVListItem*>(list->ItemAt(i)));
    list->MakeEmpty();
    for (CLVListItem* row : rows)
        delete row;
}

void MainView::DeleteRows() {
    RemoveRows();
    list->ShowEveryContact();
    search.Clear();
    matches.clear();
    narrowedBy.clear();
    heldRecords.reset(); // records the store let go of meanwhile go now
}

void MainView::Refresh() {
    DeleteRows();
    // Each mark file is read once per rebuild; its rows share one copy of it.
    std::string skin = SkinPath.String();
    BBitmap* note = load_flat_bitmap((skin + "/Note").c_str());
    BBitmap* noNote = load_flat_bitmap((skin + "/NoNote").c_str());
    marks =
        std::make_unique<Item::Marks>(Item::Marks{Item::MarkFrom(note), Item::MarkFrom(noNote)});
    delete note;
    delete noNote;
    heldRecords = database->HoldRecords();
    // The store may have changed (DeleteRows emptied the index): a find open narrows to what it
    // holds now.
    if (finding) {
        search.Index(*database);
        search.Find(findField->Text(), matches);
        narrowedBy = findField->Text();
    }
    AddRows();
    ShowWhetherAnyMatch();
    FitColumns();
    if (list->CountItems() > 0) list->Select(0, false);
    list->ScrollToSelection(); // the selected row is never out of sight after a rebuild
    list->MakeFocus(true);
}
