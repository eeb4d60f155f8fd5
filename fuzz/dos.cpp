// Fuzzes the DOS conversions: any bytes exported and imported again come back as they were,
// less their CR bytes; the export holds no LF without a CR before it.
#include <dos_beos.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Scratch.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::string out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) abort();
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    fclose(f);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzzing::ScratchFile("dos-in"),
                             dos = fuzzing::ScratchFile("dos-out"),
                             back = fuzzing::ScratchFile("dos-back");
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FILE* f = fopen(in.c_str(), "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    fclose(f);
    if (!exports(in.c_str(), dos.c_str()) || !imports(dos.c_str(), back.c_str())) abort();
    std::string exported = ReadBytes(dos), imported = ReadBytes(back);
    for (size_t i = 0; i < exported.size(); i++)
        if (exported[i] == '\n' && (i == 0 || exported[i - 1] != '\r')) abort();
    std::string withoutCr;
    for (char c : bytes)
        if (c != '\r') withoutCr += c;
    if (imported != withoutCr) abort();
    return 0;
}
