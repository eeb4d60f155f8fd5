// Colours, colour spaces and the system colour map that 8-bit bitmaps index.
#pragma once

#include <SupportDefs.h>

struct rgb_color {
    uint8 red;
    uint8 green;
    uint8 blue;
    uint8 alpha;
    constexpr bool operator==(const rgb_color&) const = default;
};

// How a bitmap's bytes hold its pixels.
//   B_CMAP8: one byte per pixel, an index into the system colour map.
//   B_RGB32: four bytes per pixel, blue, green, red and an unused byte (the 32-bit value
//            0xXXRRGGBB on this little-endian machine); a pixel whose red, green and blue are
//            those of B_TRANSPARENT_COLOR is transparent.
//   B_RGBA32: as B_RGB32, the fourth byte being the alpha (not premultiplied).
// Each row takes a whole number of 4-byte words.
enum color_space : uint32 {
    B_NO_COLOR_SPACE = 0,
    B_CMAP8 = 0x0004,
    B_RGB32 = 0x0008,
    B_RGBA32 = 0x2008,
};

// Marks the pixels that drawing in B_OP_OVER leaves out, and a view colour that paints nothing.
inline constexpr rgb_color B_TRANSPARENT_COLOR = {0xfe, 0x01, 0xfe, 0x00};
// The index of B_TRANSPARENT_COLOR in the system colour map.
inline constexpr uint8 B_TRANSPARENT_MAGIC_CMAP8 = 255;
// A B_RGB32 / B_RGBA32 pixel of B_TRANSPARENT_COLOR, as a 32-bit value.
inline constexpr uint32 B_TRANSPARENT_MAGIC_RGBA32 = 0x00fe01fe;

// The system colour map: indexes 0 to 215 are the 6 x 6 x 6 cube of the levels 0, 51, 102,
// 153, 204 and 255 (index = 36 * red level + 6 * green level + blue level), 216 to 254 are 39
// greys from dark to light (grey k has the value round(k * 255 / 40), k = 1 ... 39), and 255
// is B_TRANSPARENT_COLOR.
struct color_map {
    rgb_color color_list[256];
};
const color_map* system_colors();

// The index of the opaque colour of the map nearest to `color` (its alpha is not looked at);
// never B_TRANSPARENT_MAGIC_CMAP8.
uint8 index_for_color(rgb_color color);
