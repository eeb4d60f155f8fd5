// A skin's "Color" file comes with the skin, from anyone: any bytes give a colour.
#include <Skin.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    rgb_color colour = {1, 2, 3, 255};
    int read = ReadSkinColor(in, &colour);
    if (read < 0 || read > 3) __builtin_trap();
    return 0;
}
