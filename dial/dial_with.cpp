/*
 * Picks another desktop program for a number and hands it over as a link; an empty handler id
 * leaves the call to the modem.
 */
#include "dial_with.h"

#include <Catalog.h>

#include "dial.h"
#include "phone_uri.h"

std::vector<BRoster::LinkHandler> TelHandlers() {
    return BRoster::LinkHandlers("tel", kOwnDesktopEntry);
}

BRoster::LinkHandler HandlerToDial(const std::vector<BRoster::LinkHandler>& handlers,
                                   const std::string& chosen, const std::string& port) {
    for (const BRoster::LinkHandler& handler : handlers)
        if (!chosen.empty() && handler.id == chosen) return handler;
    // A chosen program that is gone gets no substitute while a port exists: port "ttyS0" yields
    // the empty handler.
    if (port.empty() && !handlers.empty()) return handlers.front();
    return {};
}

// `tell` must be set: calling an empty std::function throws, and no alert stands in.
status_t DialWithProgram(const std::string& number, const BRoster::LinkHandler& handler,
                         const std::function<void(const std::string&)>& tell) {
    std::string refusal = WhyNotDialable(number);
    std::string link = TelUriOf(number);
    // WhyNotDialable checks only the upper limit, so zero digits pass it.
    if (refusal.empty() && link.empty())
        refusal = B_TRANSLATE("The number could not be dialled:\nIt has no digit.");
    if (!refusal.empty()) {
        tell(refusal);
        return B_BAD_VALUE;
    }
    std::string why;
    status_t started = BRoster::OpenLink(handler.id.c_str(), link.c_str(), &why);
    if (started != B_OK)
        tell(BTranslateFormat("The number could not be handed to %program%:\n%why%",
                              {{"program", handler.name}, {"why", why}}));
    return started;
}
