// Moving the bytes of open files: read in pieces, copied, compared, written over; and a
// folder flushed so that a name given in it lasts. The steps that a safe replace, an in-place
// backup and its repair are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Calls take with the bytes of from, from its start, in pieces, up to limit bytes; false
// when reading fails or take says so. copied (when given) is how many there were.
bool ReadPieces(int from, uint64_t limit, const std::function<bool(const char*, size_t)>& take,
                uint64_t* copied = nullptr);

// Copies the bytes of from, from its start, up to limit bytes, to where to stands.
bool CopyBytes(int from, int to, uint64_t limit = UINT64_MAX);

// Writes from the start of fd and cuts it to what was written, then flushes it.
bool Overwrite(int fd, const std::function<bool(int)>& write);

// Whether the file open at a holds exactly size bytes, the first size bytes of b.
bool SameBytes(int a, int b, uint64_t size);

// Flushes the folder that path is in, so that a name just given or taken there lasts.
void SyncFolderOf(const std::string& path);
