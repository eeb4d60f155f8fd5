/*
 * Turns keystrokes into messages, translates between the list's rows and the store's contacts, and
 * packs the selected contacts for a drag. A key changes no contact here: the search for an initial
 * posts a store index to the application, while delete and find requests go to the window. The key
 * search and the drag both reach contacts through StoreIndex, so they follow whatever a find has
 * narrowed the list to. ShowEveryContact and ShowContacts change only the mapping, not the rows,
 * so their caller has to keep the two in step.
 */
#include "MyColumnListView.h"

#include "data.h"

#include <algorithm>
#include <string>

#include <AppDefs.h>
#include <Application.h>
#include <Bitmap.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <Window.h>

#include "Skin.h"
#include "commands.h"
#include "confloadsave.h"
#include "unarchive.h"
#include "vcard_book.h"
#include "vcard_documents.h"

MyColumnListView::MyColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                                   uint32 resizingMode, uint32 flags, list_view_type type,
                                   bool hierarchical, bool horizontalScroll, bool verticalScroll,
                                   bool scrollViewCorner, border_style border,
                                   const BFont* labelFont)
    : ColumnListView(frame, containerView, name, resizingMode, flags, type, hierarchical,
                     horizontalScroll, verticalScroll, scrollViewCorner, border, labelFont) {}

// ---- Keys ----

void MyColumnListView::KeyDown(const char* bytes, int32 numBytes) {
    // Null or empty input becomes '\0', which matches none of the tests below and goes straight on
    // to the base class.
    char key = bytes && numBytes > 0 ? bytes[0] : '\0';
    if (key == '/') {
        Window()->PostMessage(MSG_FIND);
        return;
    }
    if (key >= 'a' && key <= 'z') key = char(key - 32);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) PostIndexOf(key);
    // The Delete key does what the Delete button does.
    if (key == B_DELETE && numBytes == 1 && Window()) Window()->PostMessage(MSG_DELETE);
    ColumnListView::KeyDown(bytes, numBytes);
}

// Without a match the message goes without "index", which selects the first row. Only the
// contacts shown count.
void MyColumnListView::PostIndexOf(char initial) const {
    BMessage select(MSG_INDEX);
    for (int32 row = 0; row < CountItems(); row++) {
        int32 i = StoreIndex(row);
        if (i >= 0 && database->people[i]->name[0] == initial) {
            select.AddInt32("index", i);
            break;
        }
    }
    be_app->PostMessage(&select);
}

void MyColumnListView::ShowEveryContact() {
    everyContact = true;
    // The mapping is not read while every contact shows; clear alone would keep its memory.
    rowIndexes.clear();
    rowIndexes.shrink_to_fit();
}

// The indexes must be ascending, because RowOf finds them by binary search.
void MyColumnListView::ShowContacts(std::vector<int32> indexes) {
    everyContact = false;
    rowIndexes = std::move(indexes);
}

int32 MyColumnListView::StoreIndex(int32 row) const {
    // Rows and mapping are set by separate calls, so a row is checked against both. Narrowed to
    // contacts {2, 5, 9}, row 1 gives 5 and row 3 gives -1.
    if (row < 0 || row >= CountItems()) return -1;
    if (everyContact) return row < database->count ? row : -1;
    return size_t(row) < rowIndexes.size() ? rowIndexes[size_t(row)] : -1;
}

int32 MyColumnListView::RowOf(int32 index) const {
    if (index < 0) return -1;
    if (everyContact) return index < CountItems() ? index : -1;
    // lower_bound gives the first entry not below index, hence the equality test: in {2, 5, 9}, 5
    // is found at row 1, while 6 stops at 9 and gives -1.
    auto it = std::lower_bound(rowIndexes.begin(), rowIndexes.end(), index);
    if (it == rowIndexes.end() || *it != index) return -1;
    int32 row = int32(it - rowIndexes.begin());
    return row < CountItems() ? row : -1;
}

// ---- Dragging contacts ----

bool MyColumnListView::InitiateDrag(BPoint point, int32, bool) {
    BPoint mouse;
    uint32 buttons = 0;
    GetMouse(&mouse, &buttons);
    // The point of the image that sits under the cursor.
    BPoint offset = point - mouse + BPoint(15, 15);
    // These are store indexes, not row numbers, as both DragContacts and the vCard export need.
    std::vector<int32> rows = SelectedIndexes();
    BMessage contacts = DragContacts(rows);
    std::string cards = BookAsVCards(*database, {rows.begin(), rows.end()}, vcard::Version::V3);
    std::vector<DragFormat> formats{{"text/vcard", cards}};
    // Without a file the drag still carries the message and the card text.
    std::string file = VCardFileForDrag(cards, rows);
    if (!file.empty()) formats.push_back({"text/uri-list", UriListOf(file)});
    DragMessage(&contacts, DragImage(), offset, std::move(formats));
    return true;
}

std::vector<int32> MyColumnListView::SelectedIndexes() const {
    std::vector<int32> indexes;
    int32 first = CurrentSelection(0);
    for (int32 row = first < 0 ? 0 : first; row < CountItems(); row++)
        if (IsItemSelected(row) && StoreIndex(row) >= 0) indexes.push_back(StoreIndex(row));
    return indexes;
}

// One entry per contact in each of "Name", "Note", "Tel" and "Location", in the order given.
BMessage MyColumnListView::DragContacts(const std::vector<int32>& indexes) const {
    // Empty values are added too, so that the nth entry of every field belongs to the same
    // contact.
    BMessage message(MSG_DRAG_ADD);
    for (int32 index : indexes) {
        const Person* person = database->people[index];
        const char location[2] = {person->location, '\0'};
        message.AddString("Name", person->name);
        message.AddString("Note", person->note);
        message.AddString("Tel", person->tel);
        message.AddString("Location", location);
    }
    return message;
}

// The skin's note mark; a skin without a readable one gets a small rounded square in the skin
// colour, so that the drag still shows something under the cursor.
BBitmap* MyColumnListView::DragImage() {
    std::string path = std::string(SkinPath.String()) + "/Note";
    if (BBitmap* note = load_flat_bitmap(path.c_str())) return note;
    const int32 edge = 16;
    // BRect includes its right and bottom edges, so 0 to 15 makes 16 pixels.
    auto* square = new BBitmap(BRect(0, 0, edge - 1, edge - 1), B_RGBA32);
    auto* pixels = static_cast<uint8*>(square->Bits());
    for (int32 y = 0; y < edge; y++) {
        for (int32 x = 0; x < edge; x++) {
            // Three pixels cut off each corner round it.
            int32 dx = x < edge / 2 ? x : edge - 1 - x;
            int32 dy = y < edge / 2 ? y : edge - 1 - y;
            // dx and dy count from the nearest sides: pixel (15, 1) has 0 + 1 and is cut, (14, 1)
            // has 1 + 1 and stays.
            bool corner = dx + dy < 2;
            uint8* pixel = pixels + y * square->BytesPerRow() + x * 4;
            // B_RGBA32 keeps its bytes in the order blue, green, red, alpha.
            pixel[0] = color.blue;
            pixel[1] = color.green;
            pixel[2] = color.red;
            pixel[3] = corner ? 0 : 255;
        }
    }
    return square;
}

// Nothing in this class clears the mark again, so it holds for the list's lifetime.
void MyColumnListView::ColumnResized(int32) {
    columnsResized = true;
}
