// Fuzzes the phone book reader: any bytes as a file, loaded into a store, which must then
// hold sorted records that save and load back identically.
#include <data.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "Scratch.h"

namespace {

void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzzing::ScratchFile("load"), out = fuzzing::ScratchFile("save");
    WriteBytes(in, data, size);
    Data d;
    bool loaded = d.Load(in.c_str());
    if (!loaded && d.count != 0) abort();
    for (int32_t i = 1; i < d.count; i++)
        if (strcmp(d.people[i - 1]->name, d.people[i]->name) > 0) abort();
    if (loaded && d.count > 0) {
        if (!d.Save(out.c_str())) abort();
        Data again;
        if (!again.Load(out.c_str()) || again.count != d.count) abort();
        for (int32_t i = 0; i < d.count; i++) {
            const Person &a = *d.people[i], &b = *again.people[i];
            if (strcmp(a.name, b.name) || strcmp(a.tel, b.tel) || strcmp(a.note, b.note) ||
                a.location != b.location)
                abort();
        }
    }
    return 0;
}
