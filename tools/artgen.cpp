// vindara-artgen OUT_DIR [ICON_DIR]: draws the program's about picture (OUT_DIR/about.jpg) and
// its icons (ICON_DIR/vindara-16.png, -32, -48, -128; ICON_DIR defaults to OUT_DIR).
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include "artwork.h"

namespace {

// The same blue as the accent of the Default skin in skingen.cpp. The two values are set
// separately, so a change to one needs the other changed by hand.
const QColor kIconCover(52, 101, 164);
const QColor kInk(40, 48, 60);

// The size is in pixels, not points, so the text fits the fixed boxes of the about picture
// whatever the screen's resolution.
QFont Font(int pixels, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage DrawAbout() {
    QImage image(300, 250, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0.0, QColor(236, 242, 250));
    sky.setColorAt(1.0, QColor(206, 220, 238));
    // A new QImage has undefined content; this fill covers all 300 x 250 pixels before anything is
    // drawn over them.
    painter.fillRect(image.rect(), sky);
    // A band at the foot, in the icon's blue, carries the one-line description.
    painter.fillRect(QRect(0, 206, 300, 44), kIconCover);
    painter.fillRect(QRect(0, 204, 300, 2), kIconCover.lighter(140));

    // An 88 pixel book is centred in the 300 pixel width by starting at (300 - 88) / 2 = 106.
    painter.drawImage(QPoint(106, 18), DrawPhoneBook(88, kIconCover));

    painter.setPen(kInk);
    painter.setFont(Font(30, true));
    painter.drawText(QRect(0, 112, 300, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Vindara");
    painter.setPen(kInk.lighter(170));
    painter.setFont(Font(13, false));
    painter.drawText(QRect(0, 150, 300, 20), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("version %1").arg(VINDARA_VERSION));
    painter.setPen(Qt::white);
    painter.setFont(Font(13, true));
    painter.drawText(QRect(0, 206, 300, 44), Qt::AlignHCenter | Qt::AlignVCenter,
                     "A phone book for the desktop");
    return image;
}

// A quality of -1 leaves the choice to Qt's writer for the format. A failure is reported here, so
// callers only have to keep the result.
bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (image.save(path, format, quality)) return true;
    std::fprintf(stderr, "vindara-artgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used. It also takes its own options out
    // of argc and argv, which is why the arguments are counted afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vindara-artgen OUT_DIR [ICON_DIR]\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString iconDir = argc == 3 ? QString::fromLocal8Bit(argv[2]) : outDir;
    for (const QString& dir : {outDir, iconDir}) {
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "vindara-artgen: cannot create %s\n", qPrintable(dir));
            return 1;
        }
    }
    bool ok = Save(DrawAbout(), outDir + "/about.jpg", "JPEG", 92);
    for (int size : {16, 32, 48, 128}) {
        // The 16 and 32 pixel icons are drawn crisp; 48 and 128 get smooth edges and the shaded
        // cover.
        const QImage icon = DrawPhoneBook(size, kIconCover, size <= 32);
        // Save stands before "&& ok" so that it runs even after an earlier failure: the remaining
        // icons are still written, and the exit code still reports the error.
        ok = Save(icon, QStringLiteral("%1/vindara-%2.png").arg(iconDir).arg(size), "PNG") && ok;
    }
    return ok ? 0 : 1;
}
