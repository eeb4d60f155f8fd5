// The rows of the contact list: their texts, note marks, selection and focus after a rebuild,
// and how they look on the screen.
#include "ProgramFixture.h"

#include "data.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include <Bitmap.h>
#include <CLVColumn.h>
#include <MenuBar.h>
#include <Message.h>

#include "EventLoop.h"
#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"
#include "unarchive.h"

#include <QImage>
#include <QWidget>

namespace {

// The cast is unchecked and relies on the list holding only Item rows. The index must be valid, as
// callers use the result at once.
Item* row(MyColumnListView* list, int32 index) {
    return static_cast<Item*>(list->ItemAt(index));
}

// Runs a skin file through the same conversion the rows are compared with, so a test can expect a
// mark without knowing its pixels. MarkFrom also accepts null and then gives a fully transparent
// mark.
Item::Mark markOfFile(const std::string& path) {
    std::unique_ptr<BBitmap> bitmap(load_flat_bitmap(path.c_str()));
    return Item::MarkFrom(bitmap.get());
}

// Stores the bitmap as a flattened archive message, the form in which the tests supply skin
// pictures. ASSERT_EQ needs a void function and leaves only this helper when it fails; the calling
// test runs on.
void writeBitmap(const std::string& path, const BBitmap& bitmap) {
    BMessage archive;
    ASSERT_EQ(bitmap.Archive(&archive), B_OK);
    ProgramFixture::WriteFile(path, archive.Flatten());
}

// Alpha is fixed at 255, so comparisons with an opaque colour depend on red, green and blue alone.
rgb_color pixel(const QImage& image, QPoint p) {
    QColor c = image.pixelColor(p);
    return {uint8(c.red()), uint8(c.green()), uint8(c.blue()), 255};
}

} // namespace

class Rows : public RunningProgram {
protected:
    // A point of a row's cell, in the grabbed window's pixels.
    QPoint InWindow(int32 index, float x, float dy) {
        // ItemFrame is in the list's coordinates, while Grab shows the whole window, so the point
        // is mapped from the list's widget to the main one. x counts from the row's left edge and
        // dy from its top.
        BRect frame = List()->ItemFrame(index);
        return List()->Widget()->mapTo(Main()->Widget(),
                                       QPoint(int(frame.left + x), int(frame.top + dy)));
    }
};

TEST_F(Rows, ShowNameLocationAndNumberInStoreOrder) {
    // The contacts go in unsorted and are expected by name. The location q, neither h nor w, is
    // there to show that such a letter reads as WORK.
    FillStore({{"Zoe", "3", 'h', ""}, {"Adam", "1", 'w', "n"}, {"Mia", "2", 'q', ""}});
    ASSERT_EQ(List()->CountItems(), 3);
    const char* expected[3][3] = {
        {"Adam", "WORK", "1"}, {"Mia", "WORK", "2"}, {"Zoe", "HOME", "3"}};
    // The texts are in columns 1 to 3 because column 0 is the mark, hence the c - 1 when looking
    // up the expected text.
    for (int32 i = 0; i < 3; i++)
        for (int32 c = 1; c <= 3; c++)
            EXPECT_STREQ(row(List(), i)->Text(c), expected[i][c - 1]);
}

TEST_F(Rows, AContactWithANoteGetsTheNoteMarkEvenForASingleSpace) {
    FillStore({{"A", "1", 'h', ""}, {"B", "2", 'h', " "}, {"C", "3", 'h', "text"}});
    Item::Mark note = markOfFile(std::string(SkinPath.String()) + "/Note");
    Item::Mark noNote = markOfFile(std::string(SkinPath.String()) + "/NoNote");
    // If both pictures gave the same mark, the comparisons below could not tell a row with a note
    // from one without.
    ASSERT_NE(note, noNote);
    EXPECT_EQ(row(List(), 0)->MarkPixels(), noNote);
    EXPECT_EQ(row(List(), 1)->MarkPixels(), note);
    EXPECT_EQ(row(List(), 2)->MarkPixels(), note);
}

TEST_F(Rows, AfterARebuildRowZeroAloneIsSelectedAndTheListHasTheFocus) {
    FillNumbered(4);
    // The second argument says whether to extend the selection: this call selects row 2 alone, and
    // the next adds row 3. The rebuild therefore has a selection to replace.
    List()->Select(2, false);
    List()->Select(3, true);
    // The focus is moved away from the list first, so finding it there afterwards shows that the
    // rebuild put it back.
    View()->MenuBar()->MakeFocus(true);
    Send(MSG_REFRESH);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    EXPECT_TRUE(List()->IsFocus());
}

TEST_F(Rows, AnEmptyStoreGivesAnEmptyListWithTheFocus) {
    Send(MSG_REFRESH);
    EXPECT_EQ(List()->CountItems(), 0);
    // CurrentSelection(0) asks for the first selected row, and -1 means there is none.
    EXPECT_EQ(List()->CurrentSelection(0), -1);
    EXPECT_TRUE(List()->IsFocus());
}

TEST_F(Rows, TheListHasFourColumnsAndInvokesDial) {
    ASSERT_EQ(List()->CountColumns(), 4);
    const char* labels[] = {"", "Name", "Location", "Phone Number"};
    const uint32 fixed = CLV_NOT_MOVABLE | CLV_NOT_RESIZABLE;
    uint32 flags[] = {CLV_PUSHABLE | CLV_MERGE_WITH_RIGHT | CLV_LOCK_AT_BEGINNING | fixed,
                      CLV_NOT_MOVABLE, CLV_NOT_MOVABLE, CLV_NOT_MOVABLE};
    float filled = 0;
    for (int32 i = 0; i < 4; i++) {
        EXPECT_STREQ(List()->ColumnAt(i)->Label(), labels[i]);
        EXPECT_EQ(List()->ColumnAt(i)->Flags(), flags[i]);
        // Each column takes one pixel more than its Width. The mark's column uses 20 + 1 = 21 of
        // the 416 pixels, which leaves 395 for the other three with their extra pixels.
        filled += List()->ColumnAt(i)->Width() + 1;
    }
    // The mark's column keeps its 20; Location and Phone Number are as wide as their labels
    // and texts; Name takes the rest of the list's 416 pixels.
    EXPECT_EQ(List()->ColumnAt(0)->Width(), 20);
    EXPECT_GE(List()->ColumnAt(2)->Width(), List()->LabelFont().StringWidth("Location"));
    EXPECT_GE(List()->ColumnAt(3)->Width(), List()->LabelFont().StringWidth("Phone Number"));
    EXPECT_EQ(filled, 416);
    // The list's frame in the main view: (10, 30, 425, 380).
    BPoint corner = List()->ConvertToScreen(BPoint(0, 0));
    // Both origins are taken on the screen and subtracted, so the result does not depend on where
    // the window was placed.
    BPoint origin = View()->ConvertToScreen(BPoint(0, 0));
    EXPECT_EQ(corner.x - origin.x, 10);
    EXPECT_EQ(corner.y - origin.y, 30);
    // Width and height are differences of edges: 425 - 10 = 415 and 380 - 30 = 350. In pixels the
    // list is one more each way, which is where the 416 above comes from.
    EXPECT_EQ(List()->Bounds().IntegerWidth(), 415);
    EXPECT_EQ(List()->Bounds().IntegerHeight(), 350);
    EXPECT_STREQ(List()->Name(), "List");
    EXPECT_EQ(List()->ListType(), B_MULTIPLE_SELECTION_LIST);
    ASSERT_NE(List()->InvocationMessage(), nullptr);
    EXPECT_EQ(List()->InvocationMessage()->what, MSG_DIAL);
}

TEST_F(Rows, TextsSitCentredInTheRow) {
    FillNumbered(1);
    font_height h;
    be_plain_font->GetHeight(&h);
    // Ascent and descent are rounded up separately before they are added, and the expected offset
    // has to do the same to match.
    float a = std::ceil(h.ascent), d = std::ceil(h.descent);
    Item* item = row(List(), 0);
    // Twenty pixels hold the 16-pixel mark with two pixels above and two below.
    EXPECT_GE(item->Height(), 20);
    // The offset is the baseline, measured from the row's top. With a rounded ascent of 11 and
    // descent of 3 in a row of 20, it is (20 - 14) * 0.5 + 11 = 14.
    EXPECT_FLOAT_EQ(item->TextOffset(), (item->Height() - (a + d)) * 0.5f + a);
}

TEST_F(Rows, CompareIgnoresCase) {
    FillStore({{"alice", "1", 'h', ""}, {"Bob", "2", 'w', ""}});
    Item* alice = row(List(), 1); // "Bob" < "alice" byte-wise
    Item* bob = row(List(), 0);
    // A byte-wise comparison would give the opposite sign, since the capital B has a lower code
    // than the small a. The row order in the store and this comparison therefore differ on
    // purpose.
    EXPECT_LT(Item::MyCompare(alice, bob, 1), 0);
    EXPECT_LT(Item::MyCompare(alice, bob, 2), 0); // "HOME" before "WORK"
    EXPECT_EQ(Item::MyCompare(alice, alice, 3), 0);
}

// Marks from sources that are not 16 x 16 B_CMAP8.
TEST(ItemMarks, ACMAP8SourceIsCopiedAndOtherSizesAreCutOrPaddedWithTransparency) {
    // BRect includes both edges, so 0 to 15 is 16 pixels each way and the bitmap has exactly the
    // 256 bytes filled below.
    BBitmap exact(BRect(0, 0, 15, 15), B_CMAP8);
    // The values run from 0 to 199 and then from 0 to 55, so the transparent index 255 never
    // occurs and neighbouring pixels differ, which would reveal a shifted copy.
    for (int32 i = 0; i < 256; i++)
        static_cast<uint8*>(exact.Bits())[i] = uint8(i % 200);
    Item::Mark copied = Item::MarkFrom(&exact);
    for (int32 i = 0; i < 256; i++)
        EXPECT_EQ(copied[size_t(i)], uint8(i % 200));

    BBitmap large(BRect(0, 0, 39, 39), B_CMAP8);
    std::memset(large.Bits(), 7, size_t(large.BitsLength()));
    Item::Mark cut = Item::MarkFrom(&large);
    for (uint8 v : cut)
        EXPECT_EQ(v, 7);

    // This source is 8 pixels wide and 4 high. In the 16-wide mark its last pixel is 3 * 16 + 7 =
    // 55; index 56 lies just right of it and index 64 is the first one below it.
    BBitmap small(BRect(0, 0, 7, 3), B_CMAP8);
    std::memset(small.Bits(), 9, size_t(small.BitsLength()));
    Item::Mark padded = Item::MarkFrom(&small);
    EXPECT_EQ(padded[0], 9);
    EXPECT_EQ(padded[3 * 16 + 7], 9);
    EXPECT_EQ(padded[3 * 16 + 8], B_TRANSPARENT_MAGIC_CMAP8);
    EXPECT_EQ(padded[4 * 16], B_TRANSPARENT_MAGIC_CMAP8);

    Item::Mark none = Item::MarkFrom(nullptr);
    for (uint8 v : none)
        EXPECT_EQ(v, B_TRANSPARENT_MAGIC_CMAP8);
}

TEST(ItemMarks, A32BitSourceIsConvertedToTheSystemColours) {
    BBitmap rgba(BRect(0, 0, 31, 31), B_RGBA32);
    uint8* bits = static_cast<uint8*>(rgba.Bits());
    for (int32 y = 0; y < 32; y++)
        for (int32 x = 0; x < 32; x++) {
            // Rows are stepped by BytesPerRow, which may include padding. The bytes of a pixel are
            // in the order blue, green, red, alpha, so p[2] is the red and p[3] the alpha.
            uint8* p = bits + y * rgba.BytesPerRow() + 4 * x;
            p[0] = 0, p[1] = 0, p[2] = 255, p[3] = x < 8 ? 0 : 255; // red, left part transparent
        }
    Item::Mark mark = Item::MarkFrom(&rgba);
    EXPECT_EQ(mark[0], B_TRANSPARENT_MAGIC_CMAP8);
    // Index 8 is column 8 of the top row, the first column filled with opaque red.
    EXPECT_EQ(mark[8], index_for_color({255, 0, 0, 255}));
    EXPECT_EQ(mark[15 * 16 + 15], index_for_color({255, 0, 0, 255}));
}

TEST_F(Rows, ASkinWithAnOddSizedMarkStillGivesRowsThatDraw) {
    std::string skin = MakeSkin("Odd");
    // The bitmap is 48 x 48, and B_RGB32 has no alpha channel, so a fill with zeros counts as
    // opaque black and not as transparent.
    BBitmap big(BRect(0, 0, 47, 47), B_RGB32);
    std::memset(big.Bits(), 0, size_t(big.BitsLength())); // black
    writeBitmap(skin + "/Note", big);
    BMessage choose(MSG_SKIN);
    choose.AddString("SkinPath", skin.c_str());
    Send(choose);
    // The skin is accepted despite the mark's size, so the rows below are really built from the
    // odd picture.
    ASSERT_TRUE(alerts.empty());
    FillStore({{"Ann", "1", 'h', "note"}});
    Item::Mark expected;
    expected.fill(index_for_color({0, 0, 0, 255}));
    EXPECT_EQ(row(List(), 0)->MarkPixels(), expected);
    QImage shot = Grab();
    // The mark begins 2 pixels inside the cell, and 8 more lead to about its middle.
    EXPECT_EQ(pixel(shot, InWindow(0, 2 + 8, 2 + 8)), (rgb_color{0, 0, 0, 255}));
}

TEST_F(Rows, AMarkFileRemovedAfterTheSkinWasAppliedGivesBlankMarks) {
    // The skin has already been applied with the file in place, so only the rows built by the next
    // line meet the missing picture.
    std::filesystem::remove(std::string(SkinPath.String()) + "/Note");
    FillStore({{"Ann", "1", 'h', "note"}, {"Bob", "2", 'h', "note"}});
    ASSERT_EQ(List()->CountItems(), 2);
    for (uint8 v : row(List(), 1)->MarkPixels())
        EXPECT_EQ(v, B_TRANSPARENT_MAGIC_CMAP8);
    QImage shot = Grab();
    // Row 1 is not selected: its mark square shows the white background.
    EXPECT_EQ(pixel(shot, InWindow(1, 2 + 8, 2 + 8)), (rgb_color{255, 255, 255, 255}));
}

// What the screen shows: a selected row is grey in every column, an unselected row white.
TEST_F(Rows, ASelectedRowIsGreyAndAnUnselectedRowWhite) {
    std::string skin = MakeSkin("Blank");
    BBitmap clear(BRect(0, 0, 15, 15), B_CMAP8);
    // The 256 bytes are the 16 x 16 pixels, each set to the transparent index so that the row's
    // background shows through.
    std::memset(clear.Bits(), B_TRANSPARENT_MAGIC_CMAP8, 256);
    // Both pictures are replaced, so the mark column is see-through whether a contact has a note
    // or not.
    writeBitmap(skin + "/Note", clear);
    writeBitmap(skin + "/NoNote", clear);
    BMessage choose(MSG_SKIN);
    choose.AddString("SkinPath", skin.c_str());
    Send(choose);
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'w', ""}, {"Cy", "3", 'h', ""}});
    // Rows 0 and 2 are selected with row 1 left out between them, so grey spilling over from
    // either neighbour would show.
    List()->Select(0, false);
    List()->Select(2, true);
    QImage shot = Grab();
    const rgb_color grey = {178, 178, 178, 255}, white = {255, 255, 255, 255};
    // Column 0 (through the transparent mark), the blank end of the name and location
    // columns, and the phone column.
    for (float x : {10.f, 200.f, 280.f, 400.f}) {
        EXPECT_EQ(pixel(shot, InWindow(0, x, 3)), grey) << x;
        EXPECT_EQ(pixel(shot, InWindow(1, x, 3)), white) << x;
        EXPECT_EQ(pixel(shot, InWindow(2, x, 3)), grey) << x;
    }
}

TEST_F(Rows, TheMarkSitsTwoPixelsInFromTheCellCorner) {
    std::string skin = MakeSkin("Black");
    BBitmap black(BRect(0, 0, 15, 15), B_CMAP8);
    std::memset(black.Bits(), index_for_color({0, 0, 0, 255}), 256);
    writeBitmap(skin + "/NoNote", black);
    BMessage choose(MSG_SKIN);
    choose.AddString("SkinPath", skin.c_str());
    Send(choose);
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'h', ""}});
    // Row 0 is selected after the rebuild and would be grey, so the white surroundings are looked
    // for in row 1.
    Item* item = row(List(), 1);
    ASSERT_EQ(item->Height(), 20) << "the row height follows the desktop font";
    QImage shot = Grab();
    // 2 and 17 are the first and last pixels of the 16-pixel square, while 1 and 18 lie just
    // outside it. A mark off by one pixel fails at least one of the four checks.
    EXPECT_EQ(pixel(shot, InWindow(1, 2, 2)), (rgb_color{0, 0, 0, 255}));
    EXPECT_EQ(pixel(shot, InWindow(1, 17, 17)), (rgb_color{0, 0, 0, 255}));
    EXPECT_EQ(pixel(shot, InWindow(1, 1, 1)), (rgb_color{255, 255, 255, 255}));
    EXPECT_EQ(pixel(shot, InWindow(1, 18, 18)), (rgb_color{255, 255, 255, 255}));
}

// The store changes before the rows are rebuilt (an edit, a load or a drop posts 'refr' after
// its change): until then the rows still show, and draw, the contacts they were built from.
TEST_F(Rows, RowsDrawWhatTheyWereBuiltFromUntilTheRebuild) {
    std::string other = HomePath("other.pbk");
    WriteFile(other, "Zed\n9\nh\n\n\n");
    // One way of altering the store directly, without the refresh message, so that the rows are
    // left behind the data.
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"Modif",
         [] {
             // Person holds pointers to writable characters, so the texts live in local strings
             // that stay alive until Modif returns.
             std::string name = "Zed", tel = "9", note = "";
             Person p{.name = name.data(), .tel = tel.data(), .location = 'h', .note = note.data()};
             database->Modif(&p, 0);
         }},
        {"Delete", [] { database->Delete(0); }},
        {"New", [] { database->New(); }},
        {"Load", [&] { ASSERT_TRUE(database->Load(other.c_str())); }},
    };
    Item::Mark note = markOfFile(std::string(SkinPath.String()) + "/Note");
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Each case begins again from the same two contacts, whatever the previous change left in
        // the store.
        database->New();
        FillStore({{"Ann", "1", 'w', "a note"}, {"Bob", "2", 'h', ""}});
        c.change();
        // Drawing happens while the store no longer matches the rows. A row that looked up its
        // texts in the store at this moment would show the wrong contact or reach for one that is
        // gone.
        EXPECT_FALSE(Grab().isNull()); // every row drawn
        ASSERT_EQ(List()->CountItems(), 2);
        EXPECT_STREQ(row(List(), 0)->Text(1), "Ann");
        EXPECT_STREQ(row(List(), 0)->Text(2), "WORK");
        EXPECT_STREQ(row(List(), 0)->Text(3), "1");
        EXPECT_EQ(row(List(), 0)->MarkPixels(), note);
        EXPECT_STREQ(row(List(), 1)->Text(1), "Bob");
        Send(MSG_REFRESH);
        ASSERT_EQ(List()->CountItems(), database->count);
        // After New the store is empty and there is no row 0 to look at. In the other cases Ann
        // has been replaced or removed, so her name must be gone from it.
        if (database->count > 0) EXPECT_STRNE(row(List(), 0)->Text(1), "Ann");
    }
}
