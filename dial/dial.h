// The modem dialer: one thread per Dial command dials a number on a serial port, asks the user
// to take the handset and hangs the modem up once the user confirms.
#pragma once

#include <functional>
#include <string>

#include <SupportDefs.h>

// What a dial thread works on: its own copies of the number as stored and of the port name.
// The thread owns the record and deletes it when it ends.
struct DialArgs {
    std::string tel;
    std::string port;
    std::string contact; // the contact's name, shown beside the number; may be empty
    // A number from outside the book (a link, a typed number, the command line): the alert
    // shows the digits dialled instead of the number's first word, which could hide some.
    bool outside = false;
    // How the dial speaks to the user, and waits for the handset to be taken: an alert unless
    // set (the command line asks on the terminal instead).
    std::function<void(const std::string& text)> tell;
};

// The most digits one dial sends: a modem's command line holds about 40 characters, and a longer
// one would be cut or refused by the modem after the alert had said it dials.
constexpr size_t kMaxDialDigits = 40;

// What the dial alert says once the modem dials: "Composing 01\nTake the Phone and press Ok",
// with the contact's name after the number when there is one. The number is its first word, or
// for a number from outside the book every digit dialled.
std::string ComposingText(const std::string& tel, const std::string& contact, bool outside);

// Why a number cannot be dialled at all, "" when it can: more digits than kMaxDialDigits.
std::string WhyNotDialable(const std::string& tel);

// The port a Dial uses: the chosen one when the machine has it (a name it lists, or a path that
// exists), else the first port the machine lists; "" when it lists none.
std::string PortToDial(const std::string& chosen);
// The first port the machine lists, "" when none: the port of a first start.
std::string FirstSerialPort();

// The thread's entry: takes a DialArgs created with new. B_OK when the number was dialled and
// the modem hung up; B_ERROR when the user was told why not.
int32 Dial(void* args);

// Starts a dial thread on copies of tel and port, at the lowest priority; returns at once with
// the thread's id, or a negative error when no thread could be started. The alert names the
// contact, when one is given; `outside` as in DialArgs.
thread_id StartDial(const char* tel, const char* port, const char* contact = "",
                    bool outside = false);
