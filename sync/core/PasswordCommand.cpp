/*
 * Runs a shell command and takes the first line of its standard output as the password. The parent
 * reads a pipe until the output ends or the deadline passes, then reaps the child and looks at its
 * exit status. Only after a zero exit status is password written; each failure sets error and
 * returns false.
 */
#include "PasswordCommand.h"
#include "translate.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

long long NowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

} // namespace

bool RunPasswordCommand(const std::string& command, std::string& password, std::string& error,
                        int timeoutSeconds) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the command; the copy made by adddup2 as its
    // standard output does not inherit the flag.
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = TRANSLATE("the password command could not be started");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or read would never see the end of the output.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        error = TRANSLATE("the password command could not be started");
        return false;
    }
    std::string output;
    // One deadline for the whole output: the time left is worked out anew each round, so neither
    // slow output nor a signal extends it.
    long long deadline = NowMs() + timeoutSeconds * 1000LL;
    bool timedOut = false;
    for (;;) {
        long long left = deadline - NowMs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        int n = poll(&p, 1, static_cast<int>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            timedOut = n == 0;
            break;
        }
        char buf[4096];
        ssize_t got = read(out[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Past 64 KiB the output is still read but dropped, so the command does not block on a
        // full pipe.
        if (output.size() < (1 << 16)) output.append(buf, got);
    }
    close(out[0]);
    // Must come before waitpid, which would otherwise wait for a command that is still running.
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        error = TranslateFormat("the password command did not finish within %seconds% seconds",
                                {{"seconds", std::to_string(timeoutSeconds)}});
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = WIFEXITED(status)
                    ? TranslateFormat("the password command failed (exit status %status%)",
                                      {{"status", std::to_string(WEXITSTATUS(status))}})
                    : TRANSLATE("the password command failed (killed by a signal)");
        return false;
    }
    size_t end = output.find('\n');
    password = output.substr(0, end);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.empty()) {
        error = TRANSLATE("the password command printed no password");
        return false;
    }
    return true;
}
