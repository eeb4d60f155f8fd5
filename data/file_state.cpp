/*
 * Tells whether a file is still the one last read or written, with as little reading as possible.
 * A state is built from stat data and a hash, and can go out as a line of text and come back.
 * CompareFile lets stat decide first and hashes the bytes only when they could still match.
 */
#include "file_state.h"

#include "outside_file.h"
#include "hash.h"

#include <cinttypes>
#include <cstdio>

FileState FileState::Of(const struct stat& st, uint64_t hash) {
    FileState state;
    state.known = true;
    state.device = uint64_t(st.st_dev);
    state.inode = uint64_t(st.st_ino);
    state.size = uint64_t(st.st_size);
    state.modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    state.hash = hash;
    return state;
}

bool FileState::SameStat(const struct stat& st) const {
    FileState now = Of(st, hash);
    return known && now.device == device && now.inode == inode && now.size == size &&
           now.modified == modified;
}

std::string FileState::Line() const {
    char line[160];
    snprintf(line, sizeof line, "file %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRId64 " %016" PRIx64,
             device, inode, size, modified, hash);
    return line;
}

bool FileState::FromLine(const std::string& line, FileState& state) {
    FileState read;
    int used = 0;
    // %n adds nothing to sscanf's count, so 5 means every field was read; used must then reach the
    // line's end, which rejects trailing text. On false, state is left as it was.
    if (sscanf(line.c_str(), "file %" SCNu64 " %" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNx64 "%n",
               &read.device, &read.inode, &read.size, &read.modified, &read.hash, &used) != 5 ||
        size_t(used) != line.size())
        return false;
    read.known = true;
    state = read;
    return true;
}

FileChange CompareFile(const char* path, const FileState& state, size_t limit) {
    struct stat st;
    if (stat(path, &st) != 0) return FileChange::Gone;
    if (state.SameStat(st)) return FileChange::Same;
    if (!state.known || uint64_t(st.st_size) != state.size) return FileChange::Changed;
    std::string bytes;
    if (!ReadOutsideFile(path, limit, bytes)) return FileChange::Changed;
    // The size is checked again because the file may have changed between stat and the read.
    return bytes.size() == state.size && HashOf(bytes.data(), bytes.size()) == state.hash
               ? FileChange::Same
               : FileChange::Changed;
}
