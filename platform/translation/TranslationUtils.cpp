/*
 * Decodes a picture file with Qt and converts it to a bitmap.
 */
#include <TranslationUtils.h>

#include <QImageReader>

#include <BitmapImage.h>
#include <HomeFolder.h>

BBitmap* BTranslationUtils::GetBitmap(const char* path) {
    std::string local = LocalPath(path);
    if (local.empty()) return nullptr;
    QImageReader reader(QString::fromStdString(local));
    reader.setDecideFormatFromContent(true);
    // Applies the orientation recorded in the picture, so a photo taken sideways comes out
    // upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return imageToBitmap(image, B_RGBA32);
}
