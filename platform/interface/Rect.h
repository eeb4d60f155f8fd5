// A rectangle whose edges are all included: (0, 0, 50, 50) covers 51 x 51 pixels.
#pragma once

#include <cmath>

#include <Point.h>
#include <SupportDefs.h>

struct BRect {
    float left = 0;
    float top = 0;
    // With right and bottom at -1 a default rectangle fails IsValid, so it stands for no area at
    // all.
    float right = -1;
    float bottom = -1;

    constexpr BRect() = default;
    constexpr BRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr BRect(BPoint leftTop, BPoint rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) {}

    // The distance between the edges, one less than the pixels covered: 50 for (0, 0, 50, 50), and
    // 0 for a single column, which is still valid.
    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    // Pixel counts follow the inclusive convention; fractional edges are rounded once, here.
    int32 IntegerWidth() const { return int32(std::lround(right) - std::lround(left)); }
    int32 IntegerHeight() const { return int32(std::lround(bottom) - std::lround(top)); }
    constexpr BPoint LeftTop() const { return {left, top}; }
    constexpr BPoint RightBottom() const { return {right, bottom}; }
    constexpr bool IsValid() const { return left <= right && top <= bottom; }
    constexpr bool Contains(BPoint p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr void OffsetBy(float dx, float dy) {
        left += dx, right += dx, top += dy, bottom += dy;
    }
    // Both offsets are worked out before OffsetBy changes the edges, so the size stays as it was.
    constexpr void OffsetTo(float x, float y) { OffsetBy(x - left, y - top); }
    // Negative amounts grow the rectangle; insetting (0, 0, 4, 4) by 3 gives (3, 3, 1, 1), which
    // is no longer valid.
    constexpr void InsetBy(float dx, float dy) { left += dx, right -= dx, top += dy, bottom -= dy; }
    constexpr bool operator==(const BRect&) const = default;
};
