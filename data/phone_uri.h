// Phone numbers written as links: tel: URIs (vCard 4.0, web pages, the desktop's tel: handler)
// and callto: links, read as the number a person would dial.
#pragma once

#include <string>
#include <string_view>

// Whether text is a tel: or callto: link (the scheme in any case).
bool IsPhoneUri(std::string_view text);

// The number of a tel: or callto: link: the scheme (and a callto: "//") dropped, %XX decoded,
// parameters dropped except an extension, shown as " ext. N". Text that is no such link comes
// back unchanged.
std::string NumberOfPhoneUri(std::string_view text);

// The digits of a number, in order: what a modem dials, and how two ways of writing one number
// are found equal.
std::string DigitsOf(std::string_view number);

// The number as a tel: link another program can take (RFC 3966): "tel:" and only the characters
// a global or local number may hold: digits, a "+" before the first digit, the visual separators
// "-" "." "(" ")" (white space between digits becomes "-"), "*" and "#", and an extension
// (" ext. 12", "ext=12", as NumberOfPhoneUri writes it or a person types it) as ";ext=12". ""
// when the number has no digit.
std::string TelUriOf(std::string_view number);
