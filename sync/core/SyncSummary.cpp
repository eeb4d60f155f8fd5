// The lines a finished or failed sync shows the user, from its counts.
#include "SyncEngine.h"

std::string SyncSummary::Text() const {
    std::string out = "Sync done: " + std::to_string(received) + " received, " +
                      std::to_string(sent) + " sent, " + std::to_string(deletedHere) +
                      " deleted here, " + std::to_string(deletedThere) + " deleted on the server";
    if (conflicts)
        out += ", " + std::to_string(conflicts) + (conflicts == 1 ? " conflict" : " conflicts") +
               " (the local version kept as a conflict copy)";
    return out + ".";
}

// A sync that fails before it sends anything writes nothing, here or there. Once it sent
// some changes, those are on the server; the book and the state stay as they were, and the
// next sync finds the rest to do (and what was sent already, as done).
std::string SyncSummary::StoppedText() const {
    if (pushed == 0) return "Nothing was changed.";
    return "Sync stopped after sending " + std::to_string(pushed) + " of " +
           std::to_string(toPush) + (toPush == 1 ? " contact" : " contacts") +
           "; the next sync finishes it.";
}
