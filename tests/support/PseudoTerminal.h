// A pseudo-terminal for serial-port tests: the program opens the slave by its path as it would a
// modem's port, and the test reads from the master what reached the "modem".
//
// Made with an answer, it plays a modem: a thread of its own reads every byte that arrives (the
// test reads them from it, as from the terminal) and answers each "AT" command line with the
// answer given. kModemOk answers as a modem does, echo included; kModemSilent is a port with no
// modem behind it; kModemError refuses.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <SerialPort.h>

inline const std::string kModemOk = "AT\r\r\nOK\r\n";
inline const std::string kModemSilent = "";
inline const std::string kModemError = "AT\r\r\nERROR\r\n";

class PseudoTerminal {
public:
    explicit PseudoTerminal(std::optional<std::string> answerToAt = std::nullopt) {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = name;
        if (answerToAt) {
            answer = *answerToAt;
            playing = true;
            player = std::thread([this] { Play(); });
        }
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
        if (player.joinable()) {
            std::lock_guard lock(heardMutex);
            std::string bytes;
            bytes.swap(heard);
            return bytes;
        }
        std::string bytes;
        char buffer[4096];
        for (;;) {
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
        }
        return bytes;
    }

    // Sends bytes to the program, as the device behind the port would.
    bool Send(const std::string& bytes) {
        return write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Reads until `count` bytes have arrived or the time is up.
    std::string Read(size_t count, int milliseconds = 5000) {
        if (player.joinable()) {
            std::unique_lock lock(heardMutex);
            heardMore.wait_for(lock, std::chrono::milliseconds(milliseconds),
                               [&] { return heard.size() >= count; });
            std::string bytes;
            bytes.swap(heard);
            return bytes;
        }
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
        if (player.joinable()) {
            playing = false;
            player.join();
        }
        if (master >= 0) close(master);
        master = -1;
    }

    // How many "AT" command lines the modem answered.
    int Answered() const { return answered; }

private:
    // The modem's side: every byte is kept for the test, and each command line "AT" is answered.
    void Play() {
        std::string line;
        while (playing) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            if (!(p.revents & POLLIN)) { // nobody holds the slave now
                usleep(2000);
                continue;
            }
            char buffer[4096];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) continue;
            for (ssize_t i = 0; i < n; i++) {
                if (buffer[i] != '\r') {
                    line += buffer[i];
                    continue;
                }
                if (line == "AT" && !answer.empty()) {
                    answered++;
                    ssize_t ignored = write(master, answer.data(), answer.size());
                    (void)ignored;
                } else if (line == "AT") {
                    answered++;
                }
                line.clear();
            }
            std::lock_guard lock(heardMutex);
            heard.append(buffer, static_cast<size_t>(n));
            heardMore.notify_all();
        }
    }

    int master = -1;
    int slave = -1;
    std::string path;
    std::string answer;
    std::atomic<bool> playing{false};
    std::atomic<int> answered{0};
    std::thread player;
    std::mutex heardMutex;
    std::condition_variable heardMore;
    std::string heard;
};
