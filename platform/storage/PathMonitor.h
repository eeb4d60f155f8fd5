// Watching one file for what any program does to it: while the monitor lives, its looper gets
// B_PATH_MONITOR (with the string "path") a moment after the file was written, replaced (a
// rename over it), created or removed; a burst of changes (a rewrite) gives one message once it
// has been quiet for a moment. The message only says that the file may have changed: the looper
// looks at the file itself (its own saves give messages too). Not for folders.
#pragma once

#include <string>

class BLooper;

class BPathMonitor {
public:
    BPathMonitor(const char* path, BLooper* target);
    ~BPathMonitor();
    BPathMonitor(const BPathMonitor&) = delete;
    BPathMonitor& operator=(const BPathMonitor&) = delete;

    const std::string& Path() const { return path; }

private:
    class Watcher;
    std::string path;
    Watcher* watcher;
};
