// A save cut short while it rewrites a file in place (a hard-linked book), as a kill or a power
// cut leaves it: a real child process rewrites the file and is stopped for good half way through
// the new bytes, the rest of the old ones still after them.
#pragma once

#include "safe_replace.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The stopped child's process id, or -1 when it could not be started.
inline pid_t StartRewriteStoppedHalfWay(const std::string& path, const std::string& bytes) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        ReplaceFile(path.c_str(), [&](FileSink& out) {
            out.Append(bytes.data(), bytes.size() / 2);
            out.Flush();
            if (write(ready[1], "x", 1) != 1) _exit(1);
            for (;;)
                pause();
        });
        _exit(0);
    }
    close(ready[1]);
    char byte;
    bool started = child > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return started ? child : -1;
}

// The same save, killed: the file stays cut short, its backup beside it. False when the save
// did not get as far as writing.
inline bool KillARewriteHalfWay(const std::string& path, const std::string& bytes) {
    pid_t child = StartRewriteStoppedHalfWay(path, bytes);
    if (child <= 0) return false;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}
