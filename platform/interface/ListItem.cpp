/*
 * Gives a row its one-line height, which becomes 0 without a font.
 */
#include <ListItem.h>

#include <Font.h>
#include <cmath>

void BListItem::Update(BView*, const BFont* font) {
    font_height metrics = {0, 0, 0};
    if (font) font->GetHeight(&metrics);
    height = std::ceil(metrics.ascent + metrics.descent + metrics.leading);
}
