/*
 * Starts the proxy script as a child process and ties its life to the object. The constructor
 * picks the port, hands it to the script and waits for it to accept connections; the destructor
 * ends the process.
 */
#include "SlowProxy.h"

#include "DavServer.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

SlowProxy::SlowProxy(int upstreamPort, int holdOver, double hold, double trickle, int puts)
    : port(FreeLoopbackPort()) {
    std::vector<std::string> args = {"python3",
                                     VINDARA_SLOW_PROXY,
                                     std::to_string(upstreamPort),
                                     std::to_string(port),
                                     std::to_string(holdOver),
                                     std::to_string(hold),
                                     std::to_string(trickle),
                                     std::to_string(puts)};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away before the spawn.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child;
    if (posix_spawnp(&child, "python3", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("slow proxy: python3 did not start");
    pid = child;
    // Up to 1000 tries with 10 ms between them, about ten seconds, ending at the first accepted
    // connection.
    for (int i = 0; i < 1000 && !AcceptsConnections(port); i++)
        usleep(10000);
}

SlowProxy::~SlowProxy() {
    kill(pid, SIGTERM);
    // Collects the child's exit status, so that no zombie is left and the process is gone when the
    // destructor returns.
    waitpid(pid, nullptr, 0);
}
