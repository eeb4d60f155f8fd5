// The shipped skins in the built program folder, and the skin maker that anyone uses to make one.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <Bitmap.h>
#include <GraphicsDefs.h>

#include "unarchive.h"

namespace fs = std::filesystem;

namespace {

// The path is fixed at build time, so the skins have to be built before these tests run: listing a
// folder that does not exist throws.
const fs::path kSkins = fs::path(VINDARA_BUILD_DIR) / "Skins";

// The form one bitmap file must have. Sizes count pixels, while a BRect's right and bottom edges
// are inclusive, so 51 pixels run from 0 to 50.
struct BitmapFile {
    const char* name;
    int width;
    int height;
    color_space space;
};

// What the program relies on: marks 16 x 16 in the colour map, icons 32 and 16; the shipped
// buttons are drawn 51 x 51, the size a button shows.
const BitmapFile kBitmapFiles[] = {
    {"AddB", 51, 51, B_RGBA32},   {"AddB2", 51, 51, B_RGBA32},   {"EditB", 51, 51, B_RGBA32},
    {"EditB2", 51, 51, B_RGBA32}, {"DeleteB", 51, 51, B_RGBA32}, {"DeleteB2", 51, 51, B_RGBA32},
    {"NoteB", 51, 51, B_RGBA32},  {"NoteB2", 51, 51, B_RGBA32},  {"DialB", 51, 51, B_RGBA32},
    {"DialB2", 51, 51, B_RGBA32}, {"Note", 16, 16, B_CMAP8},     {"NoNote", 16, 16, B_CMAP8},
    {"Bicon", 32, 32, B_CMAP8},   {"Sicon", 16, 16, B_CMAP8},
};

// The returned pointer owns the bitmap. It is null when nothing could be loaded, so each caller
// checks it before use.
std::unique_ptr<BBitmap> Load(const fs::path& path) {
    return std::unique_ptr<BBitmap>(load_flat_bitmap(path.c_str()));
}

// The bare folder names, in whatever order the file system gives them; plain files lying beside
// the folders are passed over.
std::vector<std::string> ShippedSkins() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSkins))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    return names;
}

// The three numbers of a "Color" file; fails the test unless there are exactly three, 0..255.
std::vector<int> ReadColor(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.is_open()) << path;
    std::vector<int> numbers;
    std::string word;
    while (in >> word) {
        size_t used = 0;
        // stoi stops at the first character that does not fit: "12x" gives 12 with used at 2, and
        // the word's size of 3 then fails the check below. A word with no number at all throws,
        // which also fails the test.
        const int value = std::stoi(word, &used);
        EXPECT_EQ(used, word.size()) << path << ": " << word;
        EXPECT_GE(value, 0) << path;
        EXPECT_LE(value, 255) << path;
        numbers.push_back(value);
    }
    // These checks do not stop the test, so the caller gets whatever was read, with no numbers for
    // a missing file.
    EXPECT_EQ(numbers.size(), 3u) << path;
    return numbers;
}

// Counts pixels that show at all: in B_CMAP8, one byte each, those that are not the transparent
// index; otherwise four bytes each, with the alpha last, those whose alpha is not 0. A
// half-transparent pixel counts too.
int OpaquePixels(const BBitmap& bitmap) {
    const auto* bits = static_cast<const uint8*>(bitmap.Bits());
    int count = 0;
    for (int y = 0; y < bitmap.PixelHeight(); ++y)
        for (int x = 0; x < bitmap.PixelWidth(); ++x) {
            // Rows are stepped by BytesPerRow, not by the width, because a row may end in padding.
            const uint8* pixel = bits + y * bitmap.BytesPerRow();
            if (bitmap.ColorSpace() == B_CMAP8 ? pixel[x] != B_TRANSPARENT_MAGIC_CMAP8
                                               : pixel[4 * x + 3] != 0)
                ++count;
        }
    return count;
}

// The lengths are compared first, so memcmp never reads past the shorter bitmap.
bool SameBits(const BBitmap& a, const BBitmap& b) {
    return a.BitsLength() == b.BitsLength() &&
           std::memcmp(a.Bits(), b.Bits(), size_t(a.BitsLength())) == 0;
}

TEST(ShippedSkins, DefaultAndAtLeastTwoOthersAreBuilt) {
    const auto names = ShippedSkins();
    EXPECT_GE(names.size(), 3u);
    EXPECT_TRUE(fs::is_directory(kSkins / "Default"));
}

TEST(ShippedSkins, EverySkinHoldsEveryFileInItsForm) {
    for (const std::string& skin : ShippedSkins()) {
        SCOPED_TRACE(skin);
        // Called for its own checks; the numbers are not needed here.
        ReadColor(kSkins / skin / "Color");
        for (const BitmapFile& file : kBitmapFiles) {
            SCOPED_TRACE(file.name);
            const auto bitmap = Load(kSkins / skin / file.name);
            // Ends the whole test, as the next lines would use a null bitmap; the two traces say
            // which skin and file it was.
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, file.width - 1, file.height - 1));
            EXPECT_EQ(bitmap->ColorSpace(), file.space);
        }
    }
}

TEST(ShippedSkins, PicturesShowSomethingAndPressedButtonsDiffer) {
    for (const std::string& skin : ShippedSkins()) {
        SCOPED_TRACE(skin);
        for (const char* name : {"Note", "Bicon", "Sicon", "AddB", "DialB"}) {
            const auto bitmap = Load(kSkins / skin / name);
            ASSERT_NE(bitmap, nullptr) << name;
            EXPECT_GT(OpaquePixels(*bitmap), 0) << name;
        }
        for (const char* button : {"AddB", "EditB", "DeleteB", "NoteB", "DialB"}) {
            const auto normal = Load(kSkins / skin / button);
            const auto pressed = Load(kSkins / skin / (std::string(button) + "2"));
            ASSERT_TRUE(normal && pressed) << button;
            EXPECT_FALSE(SameBits(*normal, *pressed)) << button;
        }
        // The label is written over the lower part: the bitmap leaves its last rows clear.
        const auto add = Load(kSkins / skin / "AddB");
        ASSERT_NE(add, nullptr);
        const auto* bits = static_cast<const uint8*>(add->Bits());
        // Rows 36 to 50 are the last 15 of 51, and each pixel's alpha byte must be 0. The fixed 51
        // and the four bytes a pixel rest on the form that EverySkinHoldsEveryFileInItsForm
        // checks.
        for (int y = 36; y < 51; ++y)
            for (int x = 0; x < 51; ++x)
                ASSERT_EQ(bits[y * add->BytesPerRow() + 4 * x + 3], 0) << x << "," << y;
    }
}

TEST(ShippedSkins, EachSkinHasItsOwnColour) {
    std::vector<std::vector<int>> colours;
    for (const std::string& skin : ShippedSkins()) {
        const auto colour = ReadColor(kSkins / skin / "Color");
        for (const auto& other : colours)
            EXPECT_NE(colour, other) << skin;
        // Added only after the comparison, so a colour never meets itself and each pair of skins
        // is compared once.
        colours.push_back(colour);
    }
}

// A source folder for the skin maker: every picture, the right sizes, a "Color".
class SkinMaker : public testing::Test {
public:
    QString source() const { return scratch.filePath("pictures"); }
    // SetUp does not create this folder or its parent "Skins"; the maker has to make both.
    QString dest() const { return scratch.filePath("Skins/Made"); }

    // Replaces any earlier "Color". The temporary stream closes at the end of the statement, so
    // the text is on disk before the maker starts.
    void WriteColor(const char* text) { std::ofstream(source().toStdString() + "/Color") << text; }

    // Left half transparent, right half opaque red, a half-transparent green pixel top right.
    void WritePicture(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the left half has to be cleared explicitly.
        image.fill(Qt::transparent);
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x)
                image.setPixel(x, y, qRgba(255, 0, 0, 255));
        // Set last, because the loop has just painted this corner red.
        image.setPixel(width - 1, 0, qRgba(0, 255, 0, 100));
        ASSERT_TRUE(image.save(source() + "/" + name + ".png", "PNG"));
    }

    // Asserts the removal, so that a misspelt name fails here and not later as a maker that
    // refused nothing.
    void RemoveSource(const char* file) { ASSERT_TRUE(QFile::remove(source() + "/" + file)); }

protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(source()));
        WriteColor("12 34 56\n");
        // 60 x 40 is neither square nor the shipped 51 x 51, which shows that the maker takes
        // buttons of another size.
        for (const char* name : {"AddB", "AddB2", "EditB", "EditB2", "DeleteB", "DeleteB2", "NoteB",
                                 "NoteB2", "DialB", "DialB2"})
            WritePicture(name, 60, 40);
        WritePicture("Note", 16, 16);
        WritePicture("NoNote", 16, 16);
        WritePicture("Bicon", 32, 32);
        WritePicture("Sicon", 16, 16);
    }

    struct Run {
        int exitCode;
        std::string errors;
    };
    Run RunMaker() {
        QProcess maker;
        maker.start(VINDARA_SKINMAKER, {source(), dest()});
        EXPECT_TRUE(maker.waitForFinished(30000));
        // A maker that crashed has no exit code of its own; -1 keeps it from passing for a
        // success.
        return {maker.exitStatus() == QProcess::NormalExit ? maker.exitCode() : -1,
                maker.readAllStandardError().toStdString()};
    }

    fs::path Made(const char* name) const { return fs::path(dest().toStdString()) / name; }

    // New for each test, as the fixture is, and deleted with its contents when the fixture goes.
    QTemporaryDir scratch;
};

TEST_F(SkinMaker, MakesASkinTheProgramLoads) {
    const Run run = RunMaker();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadColor(Made("Color")), (std::vector<int>{12, 34, 56}));

    // A button keeps its size, its colours and its alpha.
    const auto button = Load(Made("EditB"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Bounds(), BRect(0, 0, 59, 39));
    EXPECT_EQ(button->ColorSpace(), B_RGBA32);
    const auto* row0 = static_cast<const uint8*>(button->Bits());
    EXPECT_EQ(row0[3], 0); // (0, 0): transparent
    // x = 40 lies right of the middle (60 / 2 = 30), so it is red; its four bytes start at 160.
    EXPECT_EQ(std::vector<int>(row0 + 4 * 40, row0 + 4 * 40 + 4),
              (std::vector<int>{0, 0, 255, 255})); // (40, 0): red, B G R A
    EXPECT_EQ(row0[4 * 59 + 3], 100);              // (59, 0): half transparent

    // A mark goes through the colour map; transparent pixels take the transparent index.
    const auto mark = Load(Made("Note"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Bounds(), BRect(0, 0, 15, 15));
    EXPECT_EQ(mark->ColorSpace(), B_CMAP8);
    const auto* indexes = static_cast<const uint8*>(mark->Bits());
    EXPECT_EQ(indexes[0], B_TRANSPARENT_MAGIC_CMAP8);
    // One byte a pixel here, so the index is x itself: 10 is in the red half, which starts at 8.
    EXPECT_EQ(indexes[10], index_for_color({255, 0, 0, 255}));
    EXPECT_EQ(indexes[15], B_TRANSPARENT_MAGIC_CMAP8); // alpha 100: less than half opaque

    for (const char* icon : {"Bicon", "Sicon", "NoNote"}) {
        const auto bitmap = Load(Made(icon));
        ASSERT_NE(bitmap, nullptr) << icon;
        EXPECT_EQ(bitmap->ColorSpace(), B_CMAP8) << icon;
    }
}

TEST_F(SkinMaker, PressedPicturesAreOptional) {
    // A pressed picture from an earlier run must not outlive its source.
    ASSERT_EQ(RunMaker().exitCode, 0);
    // Without this, the file's absence after the second run would prove nothing.
    ASSERT_TRUE(fs::exists(Made("AddB2")));
    ASSERT_TRUE(QFile::remove(source() + "/AddB2.png"));
    const Run run = RunMaker();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fs::exists(Made("AddB2")));
    EXPECT_NE(Load(Made("AddB")), nullptr);
    EXPECT_NE(Load(Made("EditB2")), nullptr);
}

struct Refusal {
    const char* what;
    // Runs after SetUp has made a complete source folder, so the one thing it spoils is the only
    // reason to refuse.
    std::function<void(SkinMaker&)> spoil;
    const char* message;
};

// GoogleTest finds this by the argument's type, so it must stay in Refusal's namespace; failures
// then show the case's name instead of raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

const Refusal kRefusals[] = {
    {"MissingButton", [](SkinMaker& m) { m.RemoveSource("DialB.png"); },
     "DialB.png is missing (required)"},
    {"MissingMark", [](SkinMaker& m) { m.RemoveSource("NoNote.png"); },
     "NoNote.png is missing (required)"},
    {"MissingColour", [](SkinMaker& m) { m.RemoveSource("Color"); }, "Color is missing (required)"},
    {"MarkTooLarge", [](SkinMaker& m) { m.WritePicture("Note", 20, 20); },
     "Note.png is 20 x 20 pixels; it must be 16 x 16"},
    {"MarkNotSquare", [](SkinMaker& m) { m.WritePicture("NoNote", 16, 15); },
     "NoNote.png is 16 x 15 pixels; it must be 16 x 16"},
    {"LargeIconTooSmall", [](SkinMaker& m) { m.WritePicture("Bicon", 16, 16); },
     "Bicon.png is 16 x 16 pixels; it must be 32 x 32"},
    {"ColourOutOfRange", [](SkinMaker& m) { m.WriteColor("300 20 20"); },
     "Color must hold three numbers 0 to 255"},
    {"ColourShort", [](SkinMaker& m) { m.WriteColor("10 20"); },
     "Color must hold three numbers 0 to 255"},
};

class SkinMakerRefuses : public SkinMaker, public testing::WithParamInterface<Refusal> {};

TEST_P(SkinMakerRefuses, WithAClearMessageAndWritesNothing) {
    GetParam().spoil(*this);
    const Run run = RunMaker();
    EXPECT_NE(run.exitCode, 0);
    // Looked for as a part of the output, so other text may stand around it.
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
    // The folder itself must be absent: a refusal leaves not even an empty one.
    EXPECT_FALSE(fs::exists(dest().toStdString()));
}

INSTANTIATE_TEST_SUITE_P(Each, SkinMakerRefuses, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             // Becomes the end of the test's name, so each "what" must be unique
                             // and hold only letters, digits or underscores.
                             return std::string(info.param.what);
                         });

TEST(SkinMakerUsage, WrongArgumentsShowTheUsage) {
    QProcess maker;
    // One argument where the maker wants two.
    maker.start(VINDARA_SKINMAKER, {"only-one"});
    ASSERT_TRUE(maker.waitForFinished(30000));
    EXPECT_NE(maker.exitCode(), 0);
    EXPECT_TRUE(maker.readAllStandardError().contains("usage: vindara-skinmaker SRC_DIR DEST_DIR"));
}

} // namespace
