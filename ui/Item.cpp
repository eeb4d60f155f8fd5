/*
 * Draws one contact row and supplies its texts, reading them through pointers to the record and to
 * a pair of marks shared between rows. MarkFrom prepares the pixels beforehand, and each draw
 * copies them to the one canvas. Update computes the baseline that DrawItemColumn places text on,
 * so it has to run before the first draw. Row memory comes from a pool that, like the canvas, has
 * no lock.
 */
#include "Item.h"

#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>

#include <Bitmap.h>
#include <Catalog.h>
#include <Font.h>
#include <GraphicsDefs.h>
#include <Region.h>
#include <String.h>
#include <View.h>

#include "data.h"

namespace {

const float kMinimumHeight = 20;
const rgb_color kSelectedGrey = {178, 178, 178, 255};
const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kBlack = {0, 0, 0, 255};

// The bitmap that draws a row's mark: all rows are drawn on the GUI thread, one at a time.
BBitmap& markCanvas() {
    static BBitmap canvas(BRect(0, 0, 15, 15), B_CMAP8);
    return canvas;
}

// Free rows, each holding the address of the next, and the blocks they are cut from; only the
// GUI thread makes and destroys rows.
struct RowPool {
    static constexpr size_t kRowsPerBlock = 4096;
    union Slot {
        Slot* next;
        alignas(Item) std::byte row[sizeof(Item)];
    };
    Slot* free = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks;

    // Adds a block of 4096 slots when the list is empty. Blocks are never given back, so the pool
    // stays as large as the most rows that were alive at once needed.
    void* Take() {
        if (!free) {
            blocks.push_back(std::make_unique<Slot[]>(kRowsPerBlock));
            Slot* block = blocks.back().get();
            // Runs from the last slot to the first, so that slot 0 ends up at the head and a new
            // block is handed out in address order.
            for (size_t i = kRowsPerBlock; i-- > 0;)
                Give(&block[i]);
        }
        Slot* slot = free;
        free = slot->next;
        return slot;
    }
    void Give(void* row) {
        Slot* slot = static_cast<Slot*>(row);
        slot->next = free;
        free = slot;
    }
};

RowPool& rowPool() {
    static RowPool* pool = new RowPool; // outlives every row, even those freed at exit
    return *pool;
}

} // namespace

void* Item::operator new(size_t size) {
    // A derived class of another size would not fit a slot and uses the global heap; operator
    // delete makes the same test, so memory returns to where it came from.
    if (size != sizeof(Item)) return ::operator new(size);
    return rowPool().Take();
}

void Item::operator delete(void* row, size_t size) {
    if (!row) return;
    if (size != sizeof(Item)) return ::operator delete(row);
    rowPool().Give(row);
}

Item::Item(const Person& contact, const Marks& marks)
    : CLVListItem(0, false, false, kMinimumHeight), contact(&contact), marks(&marks) {}

Item::Mark Item::MarkFrom(const BBitmap* source) {
    BBitmap mark(BRect(0, 0, 15, 15), B_CMAP8);
    std::memset(mark.Bits(), B_TRANSPARENT_MAGIC_CMAP8, size_t(mark.BitsLength()));
    if (source) mark.ImportBits(source, BPoint(0, 0), BPoint(0, 0), 16, 16);
    Mark result;
    // Rows of 16 one-byte pixels need no padding, so the bitmap holds 16 x 16 = 256 bytes, exactly
    // the size of a Mark.
    std::memcpy(result.data(), mark.Bits(), result.size());
    return result;
}

const char* Item::Text(int32 column) const {
    switch (column) {
    case 1:
        return contact->name;
    case 2:
        return contact->location == 'h' ? B_TRANSLATE("HOME") : B_TRANSLATE("WORK");
    case 3:
        return contact->tel;
    default:
        return "";
    }
}

const char* Item::AccessibleText(int32 column) const {
    if (column == 0) return contact->note[0] ? B_TRANSLATE("Note") : "";
    return Text(column);
}

const Item::Mark& Item::MarkPixels() const {
    return contact->note[0] ? marks->note : marks->noNote;
}

void Item::Update(BView* owner, const BFont* font) {
    CLVListItem::Update(owner, font);
    font_height plain;
    be_plain_font->GetHeight(&plain);
    float ascent = std::ceil(plain.ascent);
    float descent = std::ceil(plain.descent);
    // Centres the line of text in the row: height 20, ascent 10 and descent 3 give (20 - 13) * 0.5
    // + 10 = 13.5 from the top to the baseline.
    textOffset = (Height() - (ascent + descent)) * 0.5f + ascent;
}

void Item::DrawItemColumn(BView* owner, BRect r, int32 column, bool complete) {
    rgb_color background = IsSelected() ? kSelectedGrey : kWhite;
    owner->SetLowColor(background);
    owner->SetDrawingMode(B_OP_COPY);
    if (IsSelected() || complete) {
        owner->SetHighColor(background);
        owner->FillRect(r);
    }
    BRegion region(r);
    owner->ConstrainClippingRegion(&region);
    owner->SetHighColor(kBlack);
    if (column == 0) {
        float top = r.top + 2;
        // Keeps the mark centred in a taller row: at height 30 it moves down by 5, to 7 below the
        // top.
        if (Height() > kMinimumHeight) top += std::ceil((Height() - kMinimumHeight) * 0.5f);
        BRect square(r.left + 2, top, r.left + 2 + 15, top + 15);
        BBitmap& canvas = markCanvas();
        const Mark& mark = MarkPixels();
        canvas.SetBits(mark.data(), int32(mark.size()), 0);
        // Leaves out the transparent pixels, so the row's white or grey shows around the mark.
        owner->SetDrawingMode(B_OP_OVER);
        owner->DrawBitmap(&canvas, square);
        owner->SetDrawingMode(B_OP_COPY);
    } else if (column >= 1 && column <= 3) {
        // A text longer than its column ends in an ellipsis.
        const char* text = Text(column);
        // Text starts 2 in from the left and keeps 1 free at the right: a width of 100 leaves 97.
        float room = r.Width() - 3;
        if (text[0] && owner->StringWidth(text) > room) {
            BString shown(text);
            owner->CurrentFont().TruncateString(&shown, B_TRUNCATE_END, room);
            owner->DrawString(shown.String(), BPoint(r.left + 2, r.top + textOffset));
        } else if (text[0]) {
            owner->DrawString(text, BPoint(r.left + 2, r.top + textOffset));
        }
    }
    // Lifts the clipping, which would otherwise cut whatever the list draws next to this column.
    owner->ConstrainClippingRegion(nullptr);
}

// Both rows are cast unchecked, so the list must hold only Items. A key outside 1 to 3 compares
// two empty texts, and so finds all rows equal.
int Item::MyCompare(const CLVListItem* a, const CLVListItem* b, int32 key) {
    const char* left = static_cast<const Item*>(a)->Text(key);
    const char* right = static_cast<const Item*>(b)->Text(key);
    return strcasecmp(left, right);
}
