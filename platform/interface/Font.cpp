/*
 * Describes a font by family, size and weight and builds a Qt font from them whenever text is
 * measured. The values start empty: resolve fills them from the desktop font on the first use
 * after the application exists, and copying, SetFrom and the accessors call it before they read
 * the fields. The two global fonts can therefore be constructed before Qt is ready.
 */
#include <Font.h>

#include <String.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

namespace {
const BFont plainFont(BFont::Desktop::Plain);
const BFont boldFont(BFont::Desktop::Bold);
} // namespace

const BFont* be_plain_font = &plainFont;
const BFont* be_bold_font = &boldFont;

BFont::BFont() : BFont(be_plain_font) {}

BFont::BFont(Desktop desktop) : desktop(desktop) {}

BFont::BFont(const BFont* font) {
    if (font) *this = *font;
}

BFont::BFont(const BFont& font) {
    *this = font;
}

BFont& BFont::operator=(const BFont& font) {
    // The source is resolved first so that the copy gets real values; before the application
    // exists the copy takes over the desktop kind and resolves itself later.
    font.resolve();
    resolved = font.resolved;
    desktop = font.desktop;
    family = font.family;
    size = font.size;
    bold = font.bold;
    measured = font.measured;
    metrics = font.metrics;
    return *this;
}

void BFont::resolve() const {
    // The desktop fonts are known only once the application exists; they are read then.
    if (resolved || !QCoreApplication::instance()) return;
    QFont desktopFont = QApplication::font();
    family = desktopFont.family().toStdString();
    // Qt reports no point size for a font set in pixels; 0.75 converts at 96 pixels per inch, so
    // 16 pixels give 12 points.
    size = float(desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF()
                                              : desktopFont.pixelSize() * 0.75);
    bold = desktop == Desktop::Bold;
    resolved = true;
}

float BFont::Size() const {
    resolve();
    return size;
}

void BFont::SetSize(float points) {
    resolve();
    size = points;
}

QFont BFont::QtFont() const {
    resolve();
    QFont font(QString::fromStdString(family));
    if (size > 0) font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

void BFont::SetFrom(const BFont& font, uint32 mask) {
    resolve();
    font.resolve();
    if (mask & B_FONT_FAMILY_AND_STYLE) {
        family = font.family;
        bold = font.bold;
    }
    if (mask & B_FONT_SIZE) size = font.size;
    measured = false;
}

void BFont::GetHeight(font_height* height) const {
    if (!height) return;
    if (!measured) {
        QFontMetricsF qt(QtFont());
        metrics = {float(qt.ascent()), float(qt.descent()), float(qt.leading())};
        // Metrics of a font that is still unresolved are not kept, so a later call measures again.
        measured = resolved;
    }
    *height = metrics;
}

void BFont::TruncateString(BString* inOut, uint32, float width) const {
    if (!inOut) return;
    QString text = QString::fromUtf8(inOut->String());
    QFontMetricsF metrics(QtFont());
    if (metrics.horizontalAdvance(text) <= width) return;
    *inOut = metrics.elidedText(text, Qt::ElideRight, qreal(width)).toUtf8().constData();
}

float BFont::StringWidth(const char* text) const {
    if (!text) return 0;
    return float(QFontMetricsF(QtFont()).horizontalAdvance(QString::fromUtf8(text)));
}
