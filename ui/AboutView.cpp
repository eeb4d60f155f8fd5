#include "AboutView.h"

#include <Bitmap.h>
#include <String.h>
#include <TranslationUtils.h>

#include "confloadsave.h"

AboutView::AboutView(BRect frame) : BView(frame, "AboutView", B_FOLLOW_ALL, B_WILL_DRAW) {
    BString path(VindaraPath.Path());
    path << "/about.jpg";
    picture.reset(BTranslationUtils::GetBitmap(path.String()));
}

AboutView::~AboutView() = default;

// The pen stays at the origin, so the picture's corner is the view's.
void AboutView::Draw(BRect) {
    if (picture) DrawBitmap(picture.get());
}
