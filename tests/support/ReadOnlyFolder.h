// Makes a folder read-only for the test process as a system folder is for a user: for root,
// whom permissions do not stop, the file system's immutable flag; for anyone else, mode 0555.
// The folder is writable again when the object goes.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
        if (geteuid() == 0)
            made = setImmutable(true);
        else
            made = chmod(this->folder.c_str(), 0555) == 0;
    }
    ~ReadOnlyFolder() {
        if (!made) return;
        if (geteuid() == 0)
            setImmutable(false);
        else
            chmod(folder.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the file system offers no way to do it (the test then cannot run).
    bool Made() const { return made; }

private:
    bool setImmutable(bool on) {
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string folder;
    bool made = false;
};
