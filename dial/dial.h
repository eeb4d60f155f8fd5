// The modem dialer: one thread per Dial command dials a number on a serial port, asks the user
// to take the handset and hangs the modem up once the user confirms.
#pragma once

#include <string>

#include <SupportDefs.h>

// What a dial thread works on: its own copies of the number as stored and of the port name.
// The thread owns the record and deletes it when it ends.
struct DialArgs {
    std::string tel;
    std::string port;
};

// The thread's entry: takes a DialArgs created with new. The result is not used.
int32 Dial(void* args);

// Starts a dial thread on copies of tel and port, at the lowest priority; returns at once with
// the thread's id, or a negative error when no thread could be started.
thread_id StartDial(const char* tel, const char* port);
