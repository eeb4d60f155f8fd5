// The settings file is read at every start; whatever it holds, the program starts.
#include <confloadsave.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = [] {
        std::string name = fuzzing::ScratchFolder() + "/vindara-fuzz-config-XXXXXX";
        return std::string(mkdtemp(name.data()));
    }();
    VindaraPath.SetTo(folder.c_str());
    FILE* f = fopen((folder + "/Config").c_str(), "wb");
    fwrite(data, 1, size, f);
    fclose(f);
    ConfLoad();
    if (SkinPath.Length() == 0) __builtin_trap(); // a skin folder is always chosen
    return 0;
}
