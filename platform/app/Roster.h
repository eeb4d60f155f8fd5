// The desktop's roster of applications: Launch opens a document in the application that the
// desktop prefers for it (through Qt's desktop services, with a file URL; never a shell); the
// programs that open links of a scheme are listed, and one of them opens a link, through GIO.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <Entry.h>
#include <SupportDefs.h>

class BRoster {
public:
    // B_BAD_VALUE without a ref, B_ENTRY_NOT_FOUND when the file does not exist (nothing is
    // opened then), B_ERROR when the desktop cannot open it, also when it has no program for
    // the file's type (no default program and no $BROWSER).
    status_t Launch(const entry_ref* ref) const;

    // A desktop program that opens links: its desktop entry's id ("org.example.Phone.desktop")
    // and the name the desktop shows for it.
    struct LinkHandler {
        std::string id;
        std::string name;
    };
    // The programs the desktop's MIME associations name for links of the scheme ("tel": the
    // type x-scheme-handler/tel), the desktop's default first; without the entry `ownEntry` and
    // any entry that runs this process's own program file. Read through GIO, which reads the
    // desktop's folders ($XDG_DATA_HOME, $XDG_DATA_DIRS, mimeapps.list) once per process.
    static std::vector<LinkHandler> LinkHandlers(const char* scheme, const char* ownEntry);
    // Starts the program of the desktop entry `id` on the link, which it gets as one argument
    // (its Exec line's %u), with no shell between. B_OK once it started; B_ENTRY_NOT_FOUND when
    // there is no such entry; B_ERROR with the desktop's reason in `why`.
    static status_t OpenLink(const char* id, const char* link, std::string* why = nullptr);

    // Starts another copy of this program (BApplication::ProgramFile, never a shell) with the
    // document as its one argument after "--", detached from this one. B_BAD_VALUE without a
    // ref, B_ERROR when the copy cannot be started.
    status_t LaunchAnotherCopy(const entry_ref* ref) const;
};

extern const BRoster* be_roster;
