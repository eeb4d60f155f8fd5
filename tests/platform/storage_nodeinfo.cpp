// BNodeInfo: the file type in user.mime_type with the shared MIME database behind it, and the
// icons stored as archived bitmaps.
#include <Bitmap.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>

#include <QProcess>
#include <cstring>
#include <memory>

#include "bitmap_fixture.h"
#include "storage_fixture.h"

namespace {

// Opens a new node for each call, so the answer comes from what the file holds and not from an
// object the test used for writing. The status is handed out separately for tests that care why
// there is no type.
std::string typeOf(const std::string& path, status_t* result = nullptr) {
    BNode node(path.c_str());
    BNodeInfo info(&node);
    char type[B_MIME_TYPE_LENGTH];
    // If GetType reported success without filling the buffer, this text would show up in the
    // comparison.
    strcpy(type, "<untouched>");
    status_t status = info.GetType(type);
    if (result) *result = status;
    return status == B_OK ? type : "<none>";
}

// The right and bottom edges of a BRect belong to it, so a bitmap of 32 pixels runs from 0 to 31.
std::unique_ptr<BBitmap> filledBitmap(int32 size, color_space space, uint8 seed) {
    auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, size - 1, size - 1), space);
    auto* bits = static_cast<uint8*>(bitmap->Bits());
    // The pattern varies from byte to byte and with the seed, so swapped or shifted icons are
    // noticed. The remainder keeps the values from 0 to 254.
    for (int32 i = 0; i < bitmap->BitsLength(); ++i)
        bits[i] = uint8(i * 7 + seed) % 255;
    return bitmap;
}

// Reads the attribute's raw bytes and rebuilds the bitmap from them, without going through
// BNodeInfo, so the tests check the stored form itself. The caller owns the result.
std::unique_ptr<BBitmap> storedIcon(const std::string& path, icon_size which) {
    std::string flat =
        StorageTest::Attribute(path, std::string("user.") + BNodeInfo::IconAttribute(which));
    return std::unique_ptr<BBitmap>(BitmapFromFlat(flat));
}

} // namespace

using NodeInfo = StorageTest;

TEST_F(NodeInfo, SetTypeStoresTheFreedesktopAttributeThatGetTypeReads) {
    std::string file = MakeFile("book");
    BNode node(file.c_str());
    BNodeInfo info(&node);
    ASSERT_EQ(info.InitCheck(), B_OK);
    ASSERT_EQ(info.SetType("text/Vindara"), B_OK);
    // Checked in the raw attribute as well as through GetType; a pair of methods that agreed on
    // another attribute name would pass the second check alone.
    EXPECT_EQ(Attribute(file, "user.mime_type"), "text/Vindara");
    EXPECT_EQ(typeOf(file), "text/Vindara");
}

TEST_F(NodeInfo, ReadsTypesThatOtherProgramsStored) {
    std::string person = MakeFile("Ann");
    SetAttribute(person, "user.mime_type", "application/x-person");
    EXPECT_EQ(typeOf(person), "application/x-person");
    // With the terminating NUL that some writers include, the type is the same.
    std::string withNul = MakeFile("Bob");
    // The length of 21 is the twenty characters of the type and the NUL.
    SetAttribute(withNul, "user.mime_type", std::string("application/x-person\0", 21));
    EXPECT_EQ(typeOf(withNul), "application/x-person");
    // The stored type wins over the name.
    std::string named = MakeFile("picture.png");
    SetAttribute(named, "user.mime_type", "text/Vindara");
    EXPECT_EQ(typeOf(named), "text/Vindara");
}

TEST_F(NodeInfo, WithoutAStoredTypeTheNameDecides) {
    // The content is plain text, yet the type is that of a picture: only the name is consulted.
    EXPECT_EQ(typeOf(MakeFile("photo.png", "not really a picture")), "image/png");
    EXPECT_EQ(typeOf(MakeFile("notes.txt")), "text/plain");
    // The extension counts in either case.
    EXPECT_EQ(typeOf(MakeFile("photo.JPG")), "image/jpeg");
    status_t result;
    EXPECT_EQ(typeOf(MakeFile("no-extension"), &result), "<none>");
    EXPECT_EQ(result, B_ENTRY_NOT_FOUND);
    // An empty stored type is no type.
    std::string empty = MakeFile("empty.txt");
    SetAttribute(empty, "user.mime_type", "");
    EXPECT_EQ(typeOf(empty), "text/plain");
}

TEST_F(NodeInfo, AStoredTypeTooLongForTheBufferIsRefused) {
    std::string file = MakeFile("long.txt");
    SetAttribute(file, "user.mime_type", "text/" + std::string(300, 'x'));
    BNode node(file.c_str());
    BNodeInfo info(&node);
    // Eight bytes longer than GetType may use, and filled with '#', so the check of the first byte
    // shows that a refused type is not copied even in part.
    char type[B_MIME_TYPE_LENGTH + 8];
    memset(type, '#', sizeof type);
    EXPECT_EQ(info.GetType(type), B_BAD_VALUE);
    EXPECT_EQ(type[0], '#');
    // The same length is refused when storing, so SetType does not write a type that GetType could
    // not return.
    EXPECT_EQ(info.SetType(("text/" + std::string(300, 'x')).c_str()), B_BAD_VALUE);
}

TEST_F(NodeInfo, NoTypeRemovesTheStoredOne) {
    std::string file = MakeFile("book.txt");
    BNode node(file.c_str());
    BNodeInfo info(&node);
    info.SetType("text/Vindara");
    // Removes the attribute instead of storing an empty one, after which the name decides again,
    // here ".txt".
    ASSERT_EQ(info.SetType(nullptr), B_OK);
    EXPECT_EQ(Attribute(file, "user.mime_type"), "<none>");
    EXPECT_EQ(typeOf(file), "text/plain");
    // Nothing is stored any more at this point, and removing it once more still succeeds.
    EXPECT_EQ(info.SetType(""), B_OK);
}

TEST_F(NodeInfo, NeedsANodeThatIsThere) {
    BNode missing(File("missing").c_str());
    BNodeInfo info(&missing);
    // The BNodeInfo itself reports the unusable node as a bad argument, while its methods answer
    // that it was never set up.
    EXPECT_EQ(info.InitCheck(), B_BAD_VALUE);
    char type[B_MIME_TYPE_LENGTH];
    EXPECT_EQ(info.GetType(type), B_NO_INIT);
    EXPECT_EQ(info.SetType("text/plain"), B_NO_INIT);
    EXPECT_EQ(BNodeInfo(nullptr).InitCheck(), B_BAD_VALUE);
}

// The phone book type comes from the project's MIME package once it is installed. The shared
// database is read once per process, so this runs in a fresh copy of the test program.
TEST_F(NodeInfo, APhoneBookWithoutItsAttributeIsKnownByItsName) {
    std::string data = MakeFolder("share");
    MakeFolder("share/mime/packages");
    std::string package = std::string(VINDARA_SOURCE_DIR) + "/resources/vindara-mime.xml";
    std::filesystem::copy_file(package, File("share/mime/packages/vindara-mime.xml"));
    QProcess update; // its output advises on XDG_DATA_DIRS, which the child sets
    // The tool builds the lookup files from the packages folder, so the package has to be copied
    // there first and the tool has to finish before a type is looked up.
    update.start("update-mime-database", {QString::fromStdString(File("share/mime"))});
    ASSERT_TRUE(update.waitForFinished(30000));
    ASSERT_EQ(update.exitCode(), 0);
    std::string book = MakeFile("friends.pbk", "Ann\n555\nh\n\n.\n");

    // The style is a setting of the whole test program, so it is saved here and put back at the
    // end for the tests that follow.
    std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // runs the test program afresh
    // The child runs this test again from its start, so it builds its own folder and database
    // before it gets here. There the variable is set before the first type lookup, since the
    // database is read only once. The answer travels back as the exit code: 0 when the type is
    // known, 1 otherwise.
    EXPECT_EXIT(
        {
            setenv("XDG_DATA_HOME", data.c_str(), 1);
            bool known = typeOf(book) == "text/Vindara";
            // The fresh run made a folder of its own, and exiting skips its TearDown.
            std::filesystem::remove_all(folder);
            std::exit(known ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(NodeInfo, SetIconStoresTheArchivedBitmapPerSize) {
    std::string file = MakeFile("book.pbk");
    BNode node(file.c_str());
    BNodeInfo info(&node);
    auto large = filledBitmap(32, B_CMAP8, 1);
    auto mini = filledBitmap(16, B_CMAP8, 2);
    ASSERT_EQ(info.SetIcon(large.get(), B_LARGE_ICON), B_OK);
    ASSERT_EQ(info.SetIcon(mini.get(), B_MINI_ICON), B_OK);

    attr_info attr;
    ASSERT_EQ(node.GetAttrInfo("BEOS:L:STD_ICON", &attr), B_OK);
    // The icon is stored with the type code of a message, as an archived bitmap is one.
    EXPECT_EQ(attr.type, B_MESSAGE_TYPE);
    // Each size has its own attribute, and the two icons were filled from different seeds, so one
    // overwriting the other would show. The first pair is spelled out to give the list its element
    // type.
    for (auto [which, original] :
         {std::pair{B_LARGE_ICON, large.get()}, {B_MINI_ICON, mini.get()}}) {
        auto stored = storedIcon(file, which);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->ColorSpace(), B_CMAP8);
        EXPECT_EQ(stored->Bounds(), original->Bounds());
        // Asserted before the comparison below, which reads that many bytes from both bitmaps.
        ASSERT_EQ(stored->BitsLength(), original->BitsLength());
        EXPECT_EQ(memcmp(stored->Bits(), original->Bits(), size_t(original->BitsLength())), 0);
    }
}

TEST_F(NodeInfo, AColourIconIsStoredInTheColourMap) {
    std::string file = MakeFile("book.pbk");
    BNode node(file.c_str());
    BNodeInfo info(&node);
    BBitmap icon(BRect(0, 0, 15, 15), B_RGBA32);
    auto* pixels = static_cast<uint32*>(icon.Bits());
    // The 256 pixels are 16 rows of 16: the upper eight rows are opaque red, the lower eight fully
    // transparent.
    for (int i = 0; i < 256; ++i)
        pixels[i] = i < 128 ? 0xffff0000 : 0x00000000;
    ASSERT_EQ(info.SetIcon(&icon, B_MINI_ICON), B_OK);
    auto stored = storedIcon(file, B_MINI_ICON);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->ColorSpace(), B_CMAP8);
    const auto* bits = static_cast<const uint8*>(stored->Bits());
    // The stored byte is an index, so it is looked up in the system's colour list before it is
    // compared with red.
    EXPECT_EQ(system_colors()->color_list[bits[0]], (rgb_color{255, 0, 0, 255}));
    // The last pixel had alpha 0, and transparency survives as the reserved index.
    EXPECT_EQ(bits[255], B_TRANSPARENT_MAGIC_CMAP8);
}

TEST_F(NodeInfo, NoIconRemovesItAndAWrongSizeIsRefused) {
    std::string file = MakeFile("book.pbk");
    BNode node(file.c_str());
    BNodeInfo info(&node);
    EXPECT_EQ(info.SetIcon(nullptr, B_LARGE_ICON), B_OK); // nothing to remove
    auto large = filledBitmap(32, B_CMAP8, 3);
    ASSERT_EQ(info.SetIcon(large.get(), B_LARGE_ICON), B_OK);

    auto mini = filledBitmap(16, B_CMAP8, 4);
    // The bitmap must have the size that the second argument names: 16 pixels do not pass as a
    // large icon.
    EXPECT_EQ(info.SetIcon(mini.get(), B_LARGE_ICON), B_BAD_VALUE);
    EXPECT_NE(storedIcon(file, B_LARGE_ICON), nullptr); // the earlier icon stays
    // With its right edge at -1 this bitmap has no pixels at all.
    BBitmap broken(BRect(0, 0, -1, -1), B_CMAP8);
    EXPECT_EQ(info.SetIcon(&broken, B_MINI_ICON), B_BAD_VALUE);
    // The bitmap is a good one; it is the size, neither large nor mini, that is refused.
    EXPECT_EQ(info.SetIcon(large.get(), icon_size(48)), B_BAD_VALUE);

    ASSERT_EQ(info.SetIcon(nullptr, B_LARGE_ICON), B_OK);
    EXPECT_EQ(Attribute(file, "user.BEOS:L:STD_ICON"), "<none>");
    // The type code kept beside the icon goes with it.
    EXPECT_EQ(Attribute(file, "user.vindara.type:BEOS:L:STD_ICON"), "<none>");
}
