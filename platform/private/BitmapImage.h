// Private to the platform and the tools: a BBitmap seen as a QImage and back, for the drawing
// code, the picture readers and the skin maker. Not for program code.
#pragma once

#include <QImage>

#include <Bitmap.h>

// The bitmap as a QImage::Format_ARGB32 image of the same size. B_CMAP8 pixels take their
// colour from the system colour map; transparent pixels (the magic index or colour, or alpha 0
// in B_RGBA32) get alpha 0 and every other B_CMAP8 and B_RGB32 pixel alpha 255. A bitmap
// without pixels gives a null image.
QImage bitmapToImage(const BBitmap& bitmap);

// A new bitmap in `space` with the image's pixels, at bounds (0, 0, width - 1, height - 1);
// nullptr for a null image or an unknown space. For B_CMAP8 and B_RGB32 a pixel with alpha
// below 128 becomes transparent and every other pixel takes the nearest colour the space has
// (an opaque pixel of exactly the magic colour is moved off it by one step of green).
BBitmap* imageToBitmap(const QImage& image, color_space space = B_RGBA32);
