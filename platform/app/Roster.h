// The desktop's roster of applications: Launch opens a document in the application that the
// desktop prefers for it (through Qt's desktop services, with a file URL; never a shell).
#pragma once

#include <functional>
#include <string>

#include <Entry.h>
#include <SupportDefs.h>

class BRoster {
public:
    // B_BAD_VALUE without a ref, B_ENTRY_NOT_FOUND when the file does not exist (nothing is
    // opened then), B_ERROR when the desktop cannot open it, also when it has no program for
    // the file's type (no default program and no $BROWSER).
    status_t Launch(const entry_ref* ref) const;

    // Tests stand in for the desktop: while set, the opener receives each path instead of the
    // desktop and returns whether it opened it. An empty function restores the desktop.
    using Opener = std::function<bool(const std::string& path)>;
    static void SetOpenerForTesting(Opener opener);
};

extern const BRoster* be_roster;
