#include "outside_file.h"

#include "fd.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string Reason(int error) {
    std::string text = strerror(error);
    if (!text.empty()) text[0] = char(tolower(text[0]));
    return text;
}

std::string TooLarge(size_t limit) {
    return limit >= (1u << 20) ? TranslateFormat("it is larger than %size% MB",
                                                 {{"size", std::to_string(limit >> 20)}})
                               : TranslateFormat("it is larger than %size% KB",
                                                 {{"size", std::to_string(limit >> 10)}});
}

// Opens the file at path for reading when it is a regular file of at most limit bytes; -1
// otherwise, with why saying which.
int OpenOutsideFile(const char* path, size_t limit, std::string* why, struct stat& st) {
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return -1;
    };
    // Looked at before it is opened: opening a pipe blocks, opening a device may act on it.
    if (stat(path, &st) != 0) return refuse(Reason(errno));
    if (S_ISDIR(st.st_mode)) return refuse(TRANSLATE("it is a folder"));
    if (!S_ISREG(st.st_mode)) return refuse(TRANSLATE("it is not a regular file"));
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(Reason(errno));
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > limit) {
        int error = errno;
        bool regular = S_ISREG(st.st_mode);
        close(fd);
        if (!regular) return refuse(TRANSLATE("it is not a regular file"));
        if (uint64_t(st.st_size) > limit) return refuse(TooLarge(limit));
        return refuse(Reason(error));
    }
    return fd;
}

} // namespace

bool CheckOutsideFile(const char* path, size_t limit, std::string* why) {
    struct stat st;
    Fd file(OpenOutsideFile(path, limit, why, st));
    return file.fd >= 0;
}

bool ReadOutsideFile(const char* path, size_t limit, std::string& out, std::string* why,
                     struct stat* opened) {
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    struct stat st;
    Fd file(OpenOutsideFile(path, limit, why, st));
    if (file.fd < 0) return false;
    // One spare byte to notice the end, or a file that grew, without a second call.
    out.resize(size_t(st.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) {
            if (out.size() > limit) return refuse(TooLarge(limit));
            out.resize(std::min(out.size() * 2 + 4096, limit + 1));
        }
        ssize_t n = read(file.fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(Reason(errno));
        if (n == 0) break;
        have += size_t(n);
    }
    if (have > limit) return refuse(TooLarge(limit));
    out.resize(have);
    if (opened && fstat(file.fd, opened) != 0) return refuse(Reason(errno));
    return true;
}
