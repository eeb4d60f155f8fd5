/*
 * Looks up a card's property by exact name; the first wins.
 */
#include "vcard.h"

namespace vcard {

const Property* Card::Find(std::string_view name) const {
    for (const Property& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace vcard
