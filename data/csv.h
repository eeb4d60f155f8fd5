// Comma-separated values as spreadsheet programs write them (RFC 4180): records of fields split
// at commas, a field in double quotes holding commas, line breaks and doubled quotes.
//
//   csv::Read(Utf8OfSpreadsheet(bytes), [](const std::vector<std::string>& fields) { ... });
//   out += csv::Field("Smith, Anna"); // "\"Smith, Anna\""
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// Calls each with the fields of every record of text, in order. A record ends at CR LF, LF or
// CR outside quotes; line breaks inside quotes stay as they are. A quote inside an unquoted
// field is kept as a character, and a quoted field that is never closed runs to the end.
// Records with no text at all (empty lines) are passed over. Returns the number of records.
size_t Read(std::string_view text, const std::function<void(const std::vector<std::string>&)>& each);

// The field as it is written: quoted, with its quotes doubled, when it holds a comma, a quote,
// a line break or starts or ends with a space; else as it is.
std::string Field(std::string_view text);
// Field(text) appended to out.
void AppendField(std::string& out, std::string_view text);

} // namespace csv

// The text of a spreadsheet file as UTF-8: a UTF-8 byte-order mark is dropped; UTF-16 (with a
// byte-order mark, or without one when every other byte of the start is NUL, as spreadsheet
// programs write "Unicode text") is converted; other bytes that are not valid UTF-8 are read as
// Windows-1252, as the spreadsheet programs of that system write their files (charset.h).
std::string Utf8OfSpreadsheet(std::string_view bytes);
