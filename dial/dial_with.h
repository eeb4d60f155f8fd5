// Dialing with another program of the desktop instead of the modem: a phone linked to the
// desktop or a softphone, which the desktop knows as programs that take tel: links. Which one a
// Dial uses, and the handing over of a number as a clean tel: link.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <Roster.h>
#include <SupportDefs.h>

// This program's own desktop entry: a tel: handler too, never offered as a way to dial.
inline constexpr const char* kOwnDesktopEntry = "org.vindara.Vindara.desktop";

// The desktop's other programs that take tel: links, its default first.
std::vector<BRoster::LinkHandler> TelHandlers();

// The program a Dial hands its number to, from the handlers given: the chosen one (a desktop
// entry's id) when it is among them; else, when there is no port for the modem (`port` as
// PortToDial gives it), the first of them; else none (id ""): the modem dials.
BRoster::LinkHandler HandlerToDial(const std::vector<BRoster::LinkHandler>& handlers,
                                   const std::string& chosen, const std::string& port);

// Hands the number to the program as one argument, tel: and the number as RFC 3966 writes it
// (TelUriOf). A number without a digit, or with more than a modem dials, is refused and the
// program is not started; the reason, or the desktop's when the program does not start, is
// told through `tell`. B_OK once the program started.
status_t DialWithProgram(const std::string& number, const BRoster::LinkHandler& handler,
                         const std::function<void(const std::string&)>& tell);
