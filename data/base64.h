// Base64 (RFC 4648, with padding) for bytes kept inside a text format.
#pragma once

#include <string>
#include <string_view>

std::string Base64Encoded(std::string_view bytes);
// False when text holds anything but base64 (blanks are skipped).
bool Base64Decoded(std::string_view text, std::string& bytes);
