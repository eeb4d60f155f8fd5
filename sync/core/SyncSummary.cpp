// The line a finished sync shows the user, from its counts.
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
