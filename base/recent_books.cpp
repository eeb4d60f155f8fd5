/*
 * Keeps a short list of file paths as text: a header line, then one escaped path a line, newest
 * first. The list is not held in memory between calls: a change reads the file, edits the list and
 * writes it back whole, so what another process stored before that read is kept. Only a counter of
 * changes stays in memory.
 */
#include "recent_books.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <FindDirectory.h>
#include <Path.h>

#include "file_names.h"
#include "file_sink.h"
#include "outside_file.h"
#include "path_text.h"
#include "safe_replace.h"
#include "user_folders.h"

namespace {

constexpr const char* kHeader = "vindara-recent-books 1";

std::string recentBooksFile() {
    BPath settings;
    if (find_directory(B_USER_SETTINGS_DIRECTORY, &settings) != B_OK) return "";
    return std::string(settings.Path()) + "/vindara/recent-books";
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One path a line: "%", control bytes and DEL as %XX, so that any name fits on its line; other
// bytes as they are.
std::string escaped(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string line;
    // Unsigned, since plain char may be signed: the bytes of "é" would then be negative, pass as
    // below 0x20 and give a negative index into hex.
    for (unsigned char c : path) {
        if (c == '%' || c < 0x20 || c == 0x7F) {
            line += '%';
            line += hex[c >> 4];
            line += hex[c & 15];
        } else {
            line += char(c);
        }
    }
    return line;
}

// "" for a line that is not an absolute path written by escaped.
std::string unescaped(const std::string& line) {
    std::string path;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (c != '%') {
            if (static_cast<unsigned char>(c) < 0x20) return "";
            path += c;
            continue;
        }
        // Both digits must be there: for "%4" at the end of a line, i + 2 is past the last byte,
        // and the -1 has the line refused.
        int high = i + 2 < line.size() ? hexValue(line[i + 1]) : -1;
        int low = i + 2 < line.size() ? hexValue(line[i + 2]) : -1;
        // %00 is refused too, as a zero byte would end the path early in c_str().
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return "";
        path += char(high * 16 + low);
        i += 2;
    }
    return path.empty() || path[0] != '/' ? "" : path;
}

std::vector<std::string> stored() {
    std::string file = recentBooksFile();
    std::string text;
    if (file.empty() || !PathExists(file) || !ReadOutsideFile(file.c_str(), kSmallTextLimit, text))
        return {};
    return RecentBooksOfText(text);
}

unsigned changes = 0;

void store(const std::vector<std::string>& books) {
    changes++;
    std::string file = recentBooksFile();
    if (file.empty() || !MakeFolders(FolderOf(file))) return;
    std::string text = RecentBooksText(books);
    ReplacePrivateFile(file.c_str(),
                       [&](FileSink& sink) { sink.Append(text.data(), text.size()); });
}

std::string absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    std::string here(4096, '\0');
    if (!getcwd(here.data(), here.size())) return path;
    here.resize(here.find('\0'));
    return here + "/" + path;
}

// A book whose file is there; a link that leads nowhere is none.
bool there(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string RecentBooksText(const std::vector<std::string>& books) {
    std::string text = std::string(kHeader) + "\n";
    for (size_t i = 0; i < books.size() && i < kMostRecentBooks; i++)
        text += escaped(books[i]) + "\n";
    return text;
}

std::vector<std::string> RecentBooksOfText(const std::string& text) {
    std::vector<std::string> books;
    size_t at = text.find('\n');
    if (at == std::string::npos || text.compare(0, at, kHeader) != 0) return books;
    for (at++; at < text.size() && books.size() < kMostRecentBooks;) {
        // Without a last newline find gives npos and min takes the end of the text; at then passes
        // that end and the loop stops.
        size_t end = std::min(text.find('\n', at), text.size());
        std::string path = unescaped(text.substr(at, end - at));
        // Of two equal lines the first stays, which is the newer one.
        if (!path.empty() && std::find(books.begin(), books.end(), path) == books.end())
            books.push_back(path);
        at = end + 1;
    }
    return books;
}

std::vector<std::string> RecentBooks() {
    std::vector<std::string> books = stored();
    std::erase_if(books, [](const std::string& path) { return !there(path); });
    return books;
}

void RememberRecentBook(const std::string& path) {
    std::string book = absolute(path);
    if (book.empty()) return;
    std::vector<std::string> books = stored();
    // The book's old entry goes, so that it moves to the front: A, B, C becomes C, A, B when C is
    // remembered. Books that are gone are dropped before the list is cut to its limit, so they
    // push out none that is there.
    std::erase_if(books, [&](const std::string& other) { return other == book || !there(other); });
    books.insert(books.begin(), book);
    if (books.size() > kMostRecentBooks) books.resize(kMostRecentBooks);
    store(books);
}

void ForgetRecentBook(const std::string& path) {
    std::vector<std::string> books = stored();
    // Without a match nothing is written and the counter stays, so a menu has no reason to be
    // rebuilt.
    if (std::erase(books, absolute(path)) > 0) store(books);
}

unsigned RecentBooksChanges() {
    return changes;
}
