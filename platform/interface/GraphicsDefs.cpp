#include <GraphicsDefs.h>

#include <cmath>

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kFirstGrey = 216;
constexpr int kGreyCount = 39;

uint8 greyValue(int k) {
    return uint8(std::lround(k * 255.0 / (kGreyCount + 1)));
}

color_map buildMap() {
    color_map map{};
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                map.color_list[36 * r + 6 * g + b] = {uint8(r * kCubeStep), uint8(g * kCubeStep),
                                                      uint8(b * kCubeStep), 255};
    for (int k = 1; k <= kGreyCount; ++k) {
        uint8 v = greyValue(k);
        map.color_list[kFirstGrey + k - 1] = {v, v, v, 255};
    }
    map.color_list[B_TRANSPARENT_MAGIC_CMAP8] = B_TRANSPARENT_COLOR;
    return map;
}

int distance(rgb_color a, rgb_color b) {
    int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

int nearestLevel(uint8 value) {
    return (value + kCubeStep / 2) / kCubeStep;
}

} // namespace

const color_map* system_colors() {
    static const color_map map = buildMap();
    return &map;
}

// The distance is a sum over the channels, so the nearest cube colour rounds each channel on
// its own; the nearest grey is searched among the greys of the ramp and of the cube.
uint8 index_for_color(rgb_color color) {
    const rgb_color* list = system_colors()->color_list;
    int best =
        36 * nearestLevel(color.red) + 6 * nearestLevel(color.green) + nearestLevel(color.blue);
    int bestDistance = distance(color, list[best]);
    for (int i = kFirstGrey; i < kFirstGrey + kGreyCount; ++i) {
        int d = distance(color, list[i]);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return uint8(best);
}
