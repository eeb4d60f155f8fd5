// vindara-skingen DEST_SKINS_DIR: draws the shipped skins as PNG pictures and turns each set into
// a skin folder DEST_SKINS_DIR/<name> with the skin maker's code.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "artwork.h"
#include "skinfiles.h"

namespace {

// Each entry gives a name, background and accent. The name is also used as the folder name, both
// for the temporary pictures and for the finished skin.
const SkinScheme kSchemes[] = {
    {"Default", QColor(216, 224, 236), QColor(52, 101, 164)},
    {"Ocean", QColor(198, 230, 228), QColor(0, 124, 134)},
    {"Graphite", QColor(224, 224, 222), QColor(78, 82, 88)},
};

// One entry yields two pictures: file is the name of the normal one, and DrawSkin adds "2" for the
// pressed one.
struct ButtonArt {
    const char* file;
    ButtonIcon icon;
    int badgeCentreX;
};

// The Delete bitmap is drawn 5 pixels to the right, so its badge sits 5 further left in it.
const ButtonArt kButtons[] = {
    {"AddB", ButtonIcon::Add, 25},       {"EditB", ButtonIcon::Edit, 25},
    {"DeleteB", ButtonIcon::Delete, 20}, {"NoteB", ButtonIcon::Note, 25},
    {"DialB", ButtonIcon::Dial, 25},
};

bool SavePng(const QImage& image, const QString& dir, const QString& name) {
    const QString path = dir + "/" + name + ".png";
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "vindara-skingen: cannot write %s\n", qPrintable(path));
    return false;
}

// Writes the form that MakeSkin's ReadColor accepts, for the Default skin "216 224 236" and a line
// end. Unlike SavePng it prints nothing on failure; main then reports the skin by name.
bool SaveColor(const QColor& colour, const QString& dir) {
    QFile file(dir + "/Color");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray text = QStringLiteral("%1 %2 %3\n")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .toLatin1();
    // A short write counts as a failure, so a cut-off colour text is not passed on.
    return file.write(text) == text.size();
}

// Draws every picture of one skin into dir, under the names the skin maker reads.
bool DrawSkin(const SkinScheme& scheme, const QString& dir) {
    // From here each step runs only while ok is true, so the first failure skips the rest of the
    // skin: a partial set is of no use to the skin maker.
    bool ok = SaveColor(scheme.background, dir);
    for (const ButtonArt& button : kButtons) {
        const QString normal = QString::fromLatin1(button.file);
        ok =
            ok && SavePng(DrawButton(button.icon, scheme, false, button.badgeCentreX), dir, normal);
        // The pressed pictures are optional to MakeSkin, but the shipped skins have one for every
        // button.
        ok = ok &&
             SavePng(DrawButton(button.icon, scheme, true, button.badgeCentreX), dir, normal + "2");
    }
    ok = ok && SavePng(DrawNoteMark(scheme), dir, "Note");
    ok = ok && SavePng(DrawNoNoteMark(), dir, "NoNote");
    // MakeSkin refuses Bicon unless it is 32 pixels a side, and Sicon unless it is 16. Both go
    // into the 8-bit colour map, so they are drawn crisp.
    ok = ok && SavePng(DrawPhoneBook(32, scheme.accent, true), dir, "Bicon");
    ok = ok && SavePng(DrawPhoneBook(16, scheme.accent, true), dir, "Sicon");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vindara-skingen DEST_SKINS_DIR\n");
        return 2;
    }
    const QString skinsDir = QString::fromLocal8Bit(argv[1]);
    // The PNG pictures are only a step on the way. The folder and its contents are deleted when
    // this object goes out of scope, on the error returns too.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "vindara-skingen: cannot create a temporary folder\n");
        return 1;
    }
    // Skins are finished one at a time, so if a later one fails, those already written stay in the
    // destination.
    for (const SkinScheme& scheme : kSchemes) {
        const QString pictures = scratch.filePath(scheme.name);
        // The skin's own folder must exist first, since saving a picture does not create it.
        if (!QDir().mkpath(pictures) || !DrawSkin(scheme, pictures)) {
            std::fprintf(stderr, "vindara-skingen: cannot draw the skin %s\n",
                         qPrintable(scheme.name));
            return 1;
        }
        QString error;
        // MakeSkin reads the pictures back from disk and holds them to the same rules as any other
        // source folder. On failure, error names the file at fault.
        if (!MakeSkin(pictures, skinsDir + "/" + scheme.name, &error)) {
            std::fprintf(stderr, "vindara-skingen: %s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
