// One row of the contact list: the note mark, the name, "HOME" or "WORK", and the phone number.
// The row draws its columns itself, grey when selected. A row copies nothing: it shows its
// contact's record of the store and one of the two marks of its rebuild (each the 256 pixel
// bytes of a 16 x 16 B_CMAP8 bitmap), which the view keeps readable while its rows live. A
// million rows then cost what their pointers do.
#pragma once

#include <array>

#include <CLVListItem.h>

class BBitmap;
struct Person;

class Item : public CLVListItem {
public:
    // The pixels of a 16 x 16 B_CMAP8 mark, row by row.
    using Mark = std::array<uint8, 256>;
    // The marks of one rebuild: for a contact with a note, and for one without.
    struct Marks {
        Mark note, noNote;
    };

    // Shows contact with its mark from marks; both must stay readable while the row lives.
    Item(const Person& contact, const Marks& marks);

    void Update(BView* owner, const BFont* font) override;
    void DrawItemColumn(BView* owner, BRect itemColumnRect, int32 columnIndex,
                        bool complete) override;
    // For a screen reader: "Note" in the mark's column of a contact with a note, else the text.
    const char* AccessibleText(int32 column) const override;
    // Case-insensitive comparison of the texts of column `key` (1, 2 or 3).
    static int MyCompare(const CLVListItem* a, const CLVListItem* b, int32 key);

    // A mark from a skin bitmap: a 16 x 16 B_CMAP8 source is copied; any other is cut to its
    // top-left 16 x 16 pixels and converted to the system colour map, the part it does not cover
    // left transparent. No bitmap gives a transparent mark.
    static Mark MarkFrom(const BBitmap* source);

    // Rows come and go by the million with every rebuild: they live on a free list of their
    // own, so that a rebuild neither waits for the allocator nor faults its pages in anew.
    static void* operator new(size_t size);
    static void operator delete(void* row, size_t size);

    // The name, "HOME" (location 'h') or "WORK" (any other), the phone number.
    const char* Text(int32 column) const;
    const Mark& MarkPixels() const;
    float TextOffset() const { return textOffset; }

private:
    // textOffset first: it fits in the base's tail padding, which keeps a row 8 bytes smaller.
    float textOffset = 0;
    const Person* contact;
    const Marks* marks;
};
