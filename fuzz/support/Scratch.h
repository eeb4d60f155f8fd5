// Where fuzz targets write the files they read back: a memory file system when the machine has
// one, since saving flushes every file to its disk and would slow each input down to the
// disk's pace.
#pragma once

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzing {

// A folder for scratch files: /dev/shm when writable, else /tmp.
inline std::string ScratchFolder() {
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

// A scratch file of this process, named after what it holds; removed when the run ends.
inline std::string ScratchFile(const char* what) {
    static std::vector<std::string> made;
    if (made.empty())
        atexit([] {
            for (const std::string& path : made)
                unlink(path.c_str());
        });
    made.push_back(ScratchFolder() + "/vindara-fuzz-" + what + "-" + std::to_string(getpid()));
    return made.back();
}

} // namespace fuzzing
