/*
 * Opens a regular descriptor through open and attaches the BNode part to the same local path, so
 * data goes through the descriptor and attributes through the path. A failed SetTo closes whatever
 * it had opened and leaves its error in status.
 */
#include <File.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ErrnoStatus.h>
#include <HomeFolder.h>

namespace {

// The low two bits select one access mode and the rest are flags: 0x0202 gives O_RDWR with
// O_CREAT, while low bits of 3 or an unlisted bit such as 0x0800 are refused.
bool openFlags(uint32 mode, int& flags) {
    switch (mode & 0x3) {
    case B_READ_ONLY:
        flags = O_RDONLY;
        break;
    case B_WRITE_ONLY:
        flags = O_WRONLY;
        break;
    case B_READ_WRITE:
        flags = O_RDWR;
        break;
    default:
        return false;
    }
    if (mode & ~uint32(0x3 | B_CREATE_FILE | B_ERASE_FILE)) return false;
    if (mode & B_CREATE_FILE) flags |= O_CREAT;
    if (mode & B_ERASE_FILE) flags |= O_TRUNC;
    flags |= O_CLOEXEC;
    return true;
}

} // namespace

BFile::~BFile() {
    Unset();
}

status_t BFile::SetTo(const char* newPath, uint32 openMode) {
    Unset();
    std::string local = LocalPath(newPath);
    int flags = 0;
    if (local.empty() || !openFlags(openMode, flags)) return status = B_BAD_VALUE;
    do {
        fd = open(local.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return status = errno == EISDIR ? B_BAD_VALUE : statusFromErrno(errno);
    struct stat info;
    // Opening a folder for reading succeeds, so EISDIR above does not catch that case and the type
    // is checked here.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        Unset();
        return status = B_BAD_VALUE;
    }
    if (BNode::SetTo(local.c_str()) != B_OK) {
        // Unset resets status to B_NO_INIT, so the error is saved first.
        status_t error = status;
        Unset();
        return status = error;
    }
    return B_OK;
}

void BFile::Unset() {
    if (fd >= 0) close(fd);
    fd = -1;
    BNode::Unset();
}

ssize_t BFile::Read(void* buffer, size_t size) {
    if (fd < 0) return B_NO_INIT;
    if (size > 0 && !buffer) return B_BAD_VALUE;
    ssize_t n;
    do {
        n = read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? statusFromErrno(errno) : n;
}

ssize_t BFile::Write(const void* buffer, size_t size) {
    if (fd < 0) return B_NO_INIT;
    if (size > 0 && !buffer) return B_BAD_VALUE;
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    // A write may take only part of the data: if 4 of 10 bytes go out, the next round sends 6 from
    // offset 4.
    while (done < size) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return statusFromErrno(errno);
        done += size_t(n);
    }
    return ssize_t(done);
}

status_t BFile::GetSize(off_t* size) const {
    if (fd < 0) return B_NO_INIT;
    if (!size) return B_BAD_VALUE;
    struct stat info;
    if (fstat(fd, &info) != 0) return statusFromErrno(errno);
    *size = info.st_size;
    return B_OK;
}
