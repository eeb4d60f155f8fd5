// A point in view or screen coordinates.
#pragma once

// Holds two float coordinates, both 0 by default, with sums and differences taken per coordinate
// and equality tested without tolerance.
struct BPoint {
    float x = 0;
    float y = 0;

    constexpr BPoint() = default;
    constexpr BPoint(float x, float y) : x(x), y(y) {}
    constexpr BPoint operator+(const BPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr BPoint operator-(const BPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const BPoint&) const = default;
};
