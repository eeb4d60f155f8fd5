// Fuzzes the DOS conversions: any bytes exported and imported again come back as they were,
// less their CR bytes; the export holds no LF without a CR before it.
#include <dos_beos.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string exported = WithCrLf(bytes), imported = WithoutCr(exported);
    for (size_t i = 0; i < exported.size(); i++)
        if (exported[i] == '\n' && (i == 0 || exported[i - 1] != '\r')) abort();
    std::string withoutCr;
    for (char c : bytes)
        if (c != '\r') withoutCr += c;
    if (imported != withoutCr) abort();
    return 0;
}
