// Text in the character sets outside files arrive in, turned into UTF-8: named character sets
// through iconv (glibc's), bytes of no named set as UTF-8 where they are valid and as
// Windows-1252 where not, and whole files in UTF-16 or UTF-32. Not for people's texts already
// in the store: those are kept as the bytes they are.
#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);

// Every valid UTF-8 sequence of bytes as it is, every other byte as its Windows-1252 character
// (the five bytes Windows-1252 leaves unused as the C1 controls of the same number). Always
// valid UTF-8; plain ASCII comes back unchanged.
std::string Utf8OrWindows1252(std::string_view bytes);

// bytes in the character set named charset ("Shift_JIS", "ISO-8859-2", "windows-1251",
// "UTF-16", ...), appended to out as UTF-8; a sequence that does not decode becomes U+FFFD.
// False, with out as it was, when the name is no character set iconv knows. UTF-8 and US-ASCII
// come back through Utf8OrWindows1252.
bool AppendAsUtf8(std::string_view bytes, std::string_view charset, std::string& out);

// Whether charset names a set whose bytes may hide a backslash, semicolon or colon inside a
// character (Shift_JIS, Big5, GBK, ISO-2022-JP, UTF-16 ...): such a value must be decoded
// before its escapes are read.
bool IsMultibyteCharset(std::string_view charset);

// What a whole file is written in, as its first bytes tell (a byte-order mark, or the zero
// bytes around "BEGIN" without one).
enum class FileEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
FileEncoding EncodingOfFile(std::string_view bytes, size_t* markSize);

// A file in UTF-16 or UTF-32 turned into UTF-8 (without its byte-order mark).
std::string FileAsUtf8(std::string_view bytes, FileEncoding encoding, size_t markSize);
