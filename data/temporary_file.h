// The file a safe replace or a backup is written to before it has its name. Where the file
// system has unnamed files (O_TMPFILE) it has none until it is whole, so that a save killed
// before then leaves nothing behind; elsewhere it is named ".vindara-PID-N.tmp" from the start,
// and the next save in that folder removes it once the process that made it is gone.
#pragma once

#include <string>

#include "fd.h"

class TemporaryFile {
public:
    // A new file in folder; Descriptor() is -1 when none could be made.
    explicit TemporaryFile(const std::string& folder);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return fd.fd; }

    // Flushes the file, closes it and puts it at target in one step.
    bool Publish(const std::string& target);

    // Gives the file the name target, which must not be taken yet (false with EEXIST when it
    // is); the file stays open.
    bool LinkAs(const std::string& target);

private:
    std::string folder;
    std::string name; // empty while the file has none
    Fd fd;
};

// Whether name, in the folder open at dir, is a named temporary of this user's whose process
// is gone: a save that was killed left it, and it holds a copy of a phone book that nothing
// will ever use.
bool IsStaleTemporary(int dir, const char* name);

// Removes the stale temporaries (IsStaleTemporary) in folder.
void RemoveStaleTemporaries(const std::string& folder);
