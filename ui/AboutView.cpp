#include "AboutView.h"

#include <Bitmap.h>
#include <String.h>
#if __has_include(<TranslationUtils.h>) // until the translation kit lands
#include <TranslationUtils.h>
#define HAVE_TRANSLATION 1
#endif

#include "confloadsave.h"

AboutView::AboutView(BRect frame) : BView(frame, "AboutView", B_FOLLOW_ALL, B_WILL_DRAW) {
    BString path(VindaraPath.Path());
    path << "/about.jpg";
#ifdef HAVE_TRANSLATION
    picture.reset(BTranslationUtils::GetBitmap(path.String()));
#endif
}

AboutView::~AboutView() = default;

// The pen stays at the origin, so the picture's corner is the view's.
void AboutView::Draw(BRect) {
    if (picture) DrawBitmap(picture.get());
}
