// One row of the contact list: the note mark, the name, "HOME" or "WORK", and the phone number.
// The row draws its columns itself, grey when selected. Its mark is a copy of the skin's, as
// the 256 pixel bytes of a 16 x 16 B_CMAP8 bitmap; the copy never changes, so the rows of one
// rebuild share it instead of holding 256 bytes each.
#pragma once

#include <array>
#include <memory>

#include <CLVListItem.h>
#include <String.h>

class BBitmap;

class Item : public CLVListItem {
public:
    // The pixels of a 16 x 16 B_CMAP8 mark, row by row.
    using Mark = std::array<uint8, 256>;

    // Copies the texts and shares the mark; the caller keeps its own texts.
    Item(uint32 level, bool superitem, bool expanded, std::shared_ptr<const Mark> mark,
         const char* name, const char* location, const char* tel);

    void Update(BView* owner, const BFont* font) override;
    void DrawItemColumn(BView* owner, BRect itemColumnRect, int32 columnIndex,
                        bool complete) override;
    // Case-insensitive comparison of the texts of column `key` (1, 2 or 3).
    static int MyCompare(const CLVListItem* a, const CLVListItem* b, int32 key);

    // A mark from a skin bitmap: a 16 x 16 B_CMAP8 source is copied; any other is cut to its
    // top-left 16 x 16 pixels and converted to the system colour map, the part it does not cover
    // left transparent. No bitmap gives a transparent mark.
    static Mark MarkFrom(const BBitmap* source);
    static std::shared_ptr<const Mark> SharedMarkFrom(const BBitmap* source);

    // Rows come and go by the thousand with every rebuild: they live on a free list of their
    // own, so that a rebuild neither waits for the allocator nor faults its pages in anew.
    static void* operator new(size_t size);
    static void operator delete(void* row, size_t size);

    const char* Text(int32 column) const;
    const Mark& MarkPixels() const { return *mark; }
    float TextOffset() const { return textOffset; }

private:
    // textOffset first: it fits in the base's tail padding, which keeps a row 8 bytes smaller.
    float textOffset = 0;
    BString texts[3];
    std::shared_ptr<const Mark> mark;
};
