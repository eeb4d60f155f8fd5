// The storage kit's one translation of a failed system call's errno into a result code.
#pragma once

#include <cerrno>

#include <SupportDefs.h>

inline status_t statusFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODATA:
        return B_ENTRY_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBADF: // a descriptor that was not opened for this
    case ENOTSUP:
        return B_NOT_ALLOWED;
    case ENOMEM:
        return B_NO_MEMORY;
    case EINVAL:
    case ENAMETOOLONG:
    case ERANGE:
    case E2BIG:
        return B_BAD_VALUE;
    default:
        return B_FILE_ERROR;
    }
}
