// The program's side of the recovery copy (data/recovery_copy.h): unsaved work is kept a few
// seconds after each change, at once when the session ends (a signal), and dropped once the
// book is saved or the person chose not to save it; at start, work an earlier run left is
// offered back. All of it runs on the GUI thread; the files are written on the copy's own.
#pragma once

#include <cstdint>

class BLooper;

class Recovery {
public:
    // Claims this run's copy and has `ticks` receive MSG_RECOVERY_TICK every two seconds.
    static void Start(BLooper* ticks);
    // Finishes writing and lets the copy go (at the end of the program).
    static void Stop();
    // One tick: writes the copy when the contacts changed since it was last written and are
    // unsaved, removes it once they are saved.
    static void Keep();
    // Writes the copy of unsaved work before returning (the session is ending).
    static void KeepNow();
    // The person chose not to save: the copy goes.
    static void Forget();
    // Asks about the newest copy an earlier run left, if any, and restores it, discards it or
    // leaves it for later, as the person answers; restored contacts reach the
    // window as every change does (BookChange.h).
    static void OfferLeftWork();
    // Waits until what Keep asked to write is on disk.
    static void Flush();
    // Where the copy of this run is (empty before Start).
    static const char* ContactsFile();
};
