// A set of rectangles, used to limit where a view draws (ConstrainClippingRegion).
#pragma once

#include <vector>

#include <Rect.h>
#include <SupportDefs.h>

class BRegion {
public:
    BRegion() = default;
    explicit BRegion(BRect rect) { Include(rect); }

    // Adds the rectangle to the set; an invalid rectangle adds nothing.
    void Include(BRect rect) {
        if (rect.IsValid()) rects.push_back(rect);
    }
    void MakeEmpty() { rects.clear(); }
    int32 CountRects() const { return int32(rects.size()); }
    BRect RectAt(int32 index) const { return rects.at(size_t(index)); }

private:
    std::vector<BRect> rects;
};
