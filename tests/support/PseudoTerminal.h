// A pseudo-terminal for serial-port tests: the program opens the slave by its path as it would a
// modem's port, and the test reads from the master what reached the "modem".
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>

#include <SerialPort.h>

class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = name;
    }
    ~PseudoTerminal() {
        CloseSlave();
        CloseMaster();
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsOpen() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    int Slave() const { return slave; }

    // Everything that has arrived so far, without waiting.
    std::string ReadAvailable() {
        std::string bytes;
        char buffer[4096];
        for (;;) {
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
        }
        return bytes;
    }

    // Reads until `count` bytes have arrived or the time is up.
    std::string Read(size_t count, int milliseconds = 5000) {
        std::string bytes;
        while (bytes.size() < count) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, milliseconds) <= 0 || !(p.revents & POLLIN)) break;
            bytes += ReadAvailable();
        }
        return bytes;
    }

    // True once nobody holds the slave open any more (the port was closed); the test's own
    // slave descriptor must be closed first.
    bool WaitSlaveClosed(int milliseconds = 5000) {
        pollfd p{master, 0, 0};
        return poll(&p, 1, milliseconds) == 1 && (p.revents & POLLHUP);
    }

    // True once a dial let go of the port entirely: its descriptor closed (see WaitSlaveClosed)
    // and the port's lock given up after it, so that a next dial finds the port free, not busy.
    bool WaitPortFree(int milliseconds = 5000) {
        if (!WaitSlaveClosed(milliseconds)) return false;
        for (int waited = 0; waited < milliseconds; waited += 5) {
            BSerialPort probe;
            if (probe.Open(path.c_str()) == B_OK) return true;
            usleep(5000);
        }
        return false;
    }

    void CloseSlave() {
        if (slave >= 0) close(slave);
        slave = -1;
    }
    void CloseMaster() {
        if (master >= 0) close(master);
        master = -1;
    }

private:
    int master = -1;
    int slave = -1;
    std::string path;
};
