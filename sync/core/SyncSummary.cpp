// The lines a finished or failed sync shows the user, from its counts.
#include "SyncEngine.h"
#include "translate.h"

std::string SyncSummary::Text() const {
    std::string out = TranslateFormat("Sync done: %received% received, %sent% sent, %deletedHere% "
                                      "deleted here, %deletedThere% deleted on the server",
                                      {{"received", std::to_string(received)},
                                       {"sent", std::to_string(sent)},
                                       {"deletedHere", std::to_string(deletedHere)},
                                       {"deletedThere", std::to_string(deletedThere)}});
    if (conflicts)
        out += TranslateCount(conflicts,
                              ", %count% conflict (the local version kept as a conflict copy)",
                              ", %count% conflicts (the local version kept as a conflict copy)");
    return out + ".";
}

// A sync that fails before it sends anything writes nothing, here or there. Once it sent
// some changes, those are on the server; the book and the state stay as they were, and the
// next sync finds the rest to do (and what was sent already, as done).
std::string SyncSummary::StoppedText() const {
    if (pushed == 0) return TRANSLATE("Nothing was changed.");
    return TranslateCount(
        toPush, "Sync stopped after sending %sent% of %count% contact; the next sync finishes it.",
        "Sync stopped after sending %sent% of %count% contacts; the next sync finishes it.",
        {{"sent", std::to_string(pushed)}});
}
