#include "skinfiles.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

#include <Bitmap.h>
#include <Message.h>

namespace {

// What the program requires of each picture: buttons of any size that keep their alpha; the
// list marks and document icons at a fixed size in the system colour map.
struct PictureRule {
    const char* name;
    bool required;
    int side; // 0: any size
    color_space space;
};

constexpr PictureRule kPictures[] = {
    {"AddB", true, 0, B_RGBA32},    {"AddB2", false, 0, B_RGBA32},
    {"EditB", true, 0, B_RGBA32},   {"EditB2", false, 0, B_RGBA32},
    {"DeleteB", true, 0, B_RGBA32}, {"DeleteB2", false, 0, B_RGBA32},
    {"NoteB", true, 0, B_RGBA32},   {"NoteB2", false, 0, B_RGBA32},
    {"DialB", true, 0, B_RGBA32},   {"DialB2", false, 0, B_RGBA32},
    {"Note", true, 16, B_CMAP8},    {"NoNote", true, 16, B_CMAP8},
    {"Bicon", true, 32, B_CMAP8},   {"Sicon", true, 16, B_CMAP8},
};

struct Converted {
    const PictureRule* rule;
    std::unique_ptr<BBitmap> bitmap; // null: an optional picture that is absent
};

bool Fail(QString* error, const QString& message) {
    if (error) *error = message;
    return false;
}

// "R G B": three whole numbers 0 to 255, nothing else but white space.
bool ReadColor(const QString& path, QString* text, QString* error) {
    QFile file(path);
    if (!file.exists()) return Fail(error, path + " is missing (required)");
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, path + " cannot be read: " + file.errorString());
    const QStringList words =
        QString::fromLatin1(file.read(1024)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    const QString rule = " must hold three numbers 0 to 255: red green blue, e.g. \"216 224 236\"";
    if (words.size() != 3) return Fail(error, path + rule);
    for (const QString& word : words) {
        bool number = false;
        const int value = word.toInt(&number);
        if (!number || value < 0 || value > 255) return Fail(error, path + rule);
    }
    *text = words.join(' ') + '\n';
    return true;
}

// The picture in the rule's colour space: its ARGB32 pixels become a B_RGBA32 bitmap, which the
// bitmap itself converts (alpha below one half becomes transparent, other pixels the nearest
// colour). nullptr when the picture is too large for a bitmap.
BBitmap* BitmapOf(const QImage& picture, color_space space) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    auto rgba =
        std::make_unique<BBitmap>(BRect(0, 0, image.width() - 1, image.height() - 1), B_RGBA32);
    if (!rgba->IsValid()) return nullptr;
    for (int y = 0; y < image.height(); ++y)
        rgba->SetBits(image.constScanLine(y), rgba->BytesPerRow(), y * rgba->BytesPerRow());
    if (space == B_RGBA32) return rgba.release();
    auto converted = std::make_unique<BBitmap>(rgba->Bounds(), space);
    if (converted->ImportBits(rgba.get(), BPoint(0, 0), BPoint(0, 0), image.width(),
                              image.height()) != B_OK)
        return nullptr;
    return converted.release();
}

bool ConvertPicture(const QString& sourceDir, const PictureRule& rule, Converted* out,
                    QString* error) {
    const QString path = sourceDir + "/" + rule.name + ".png";
    out->rule = &rule;
    if (!QFile::exists(path)) {
        if (rule.required) return Fail(error, path + " is missing (required)");
        return true;
    }
    QImageReader reader(path, "png");
    const QImage image = reader.read();
    if (image.isNull())
        return Fail(error, path + " is not a readable PNG picture: " + reader.errorString());
    if (rule.side && (image.width() != rule.side || image.height() != rule.side))
        return Fail(error, QStringLiteral("%1 is %2 x %3 pixels; it must be %4 x %4")
                               .arg(path)
                               .arg(image.width())
                               .arg(image.height())
                               .arg(rule.side));
    out->bitmap.reset(BitmapOf(image, rule.space));
    if (!out->bitmap || !out->bitmap->IsValid())
        return Fail(error, QStringLiteral("%1 is too large (at most %2 pixels a side)")
                               .arg(path)
                               .arg(BBitmap::kMaxEdge));
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(error, path + " cannot be written: " + file.errorString());
    return true;
}

// The bitmap's archive, flattened: the form load_flat_bitmap reads.
QByteArray FlatArchive(const BBitmap& bitmap) {
    BMessage archive;
    bitmap.Archive(&archive);
    const std::string flat = archive.Flatten();
    return QByteArray(flat.data(), qsizetype(flat.size()));
}

} // namespace

bool MakeSkin(const QString& sourceDir, const QString& destDir, QString* error) {
    // Check and convert everything before writing anything.
    QString colour;
    if (!ReadColor(sourceDir + "/Color", &colour, error)) return false;
    std::vector<Converted> pictures(std::size(kPictures));
    for (size_t i = 0; i < std::size(kPictures); ++i)
        if (!ConvertPicture(sourceDir, kPictures[i], &pictures[i], error)) return false;

    if (!QDir().mkpath(destDir)) return Fail(error, destDir + " cannot be created");
    if (!WriteFile(destDir + "/Color", colour.toLatin1(), error)) return false;
    for (const Converted& picture : pictures) {
        const QString path = destDir + "/" + picture.rule->name;
        if (picture.bitmap) {
            if (!WriteFile(path, FlatArchive(*picture.bitmap), error)) return false;
        } else if (QFile::exists(path) && !QFile::remove(path)) {
            // A pressed picture left from an earlier run would no longer match the skin.
            return Fail(error, path + " is left from before and cannot be removed");
        }
    }
    return true;
}
