// The text form of sync's own files: one "key value" per line, the value escaped (backslash,
// line ends and other control bytes), so that any byte survives a write and a read.
#pragma once

#include "file_sink.h"

#include <string>
#include <string_view>

// Writes "key value\n" with the value escaped.
void PutLine(FileSink& out, std::string_view key, std::string_view value);

// One line of such a file, split at its first space, the value unescaped. False for an escape
// that is cut short or unknown.
bool SplitLine(std::string_view line, std::string_view& key, std::string& value);

// The next line of rest (without its line feed); rest moves past it.
std::string_view NextLine(std::string_view& rest);
