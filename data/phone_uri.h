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
