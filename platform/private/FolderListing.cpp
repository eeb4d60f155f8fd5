/*
 * Reads folders and works on the text of paths for a file panel. Read collects and sorts into a
 * local list and replaces the held entries only at the end; Shows then decides about single
 * entries. The remaining functions hold no state: NaturalLess orders names for the sort, Resolved
 * expands typed text and hands it to Normalized, and Beginnings reads a folder on its own for
 * completion.
 */
#include "FolderListing.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <path_text.h>

namespace {

bool endsWithIgnoringCase(const std::string& name, const std::string& suffix) {
    // Without this a suffix longer than the name would put the iterator before the name's start.
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - long(suffix.size()),
                      [](char a, char b) { return tolower(a) == tolower(b); });
}

} // namespace

bool FolderListing::Read(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    std::vector<Entry> found;
    while (dirent* d = readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        // Filled by whichever call below succeeds. An entry for which both fail, such as one
        // removed since readdir, is left out.
        struct stat st;
        // A link is listed as what it points to; a broken one as itself.
        if (fstatat(dirfd(dir), d->d_name, &st, 0) != 0 &&
            fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        found.push_back({name, text, S_ISDIR(st.st_mode), st.st_size, st.st_mtime});
    }
    closedir(dir);
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) return a.folder;
        if (NaturalLess(a.text, b.text)) return true;
        if (NaturalLess(b.text, a.text)) return false;
        // Texts that tie in natural order, such as "a7" and "a07", are settled by bytes, so the
        // order does not depend on how readdir gave them.
        return a.name < b.name;
    });
    entries = std::move(found);
    return true;
}

bool FolderListing::Shows(const Entry& entry, bool showHidden, const std::string& extension) {
    if (entry.name[0] == '.' && !showHidden) return false;
    if (entry.folder) return true;
    return extension.empty() || endsWithIgnoringCase(entry.name, extension);
}

bool FolderListing::NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype si = i, sj = j;
            while (si < a.size() && a[si] == u'0')
                si++;
            while (sj < b.size() && b[sj] == u'0')
                sj++;
            qsizetype ei = si, ej = sj;
            while (ei < a.size() && a[ei].isDigit())
                ei++;
            while (ej < b.size() && b[ej].isDigit())
                ej++;
            // With leading zeros skipped, the longer run is the larger number: "10" has two digits
            // and "9" one, so 9 comes first. Nothing is converted to an integer, so a run of any
            // length works. 007 and 7 tie here, and the comparison goes on behind them.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            int order = QStringView(a).mid(si, ei - si).compare(QStringView(b).mid(sj, ej - sj));
            if (order != 0) return order < 0;
            i = ei;
            j = ej;
            continue;
        }
        QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y) return x < y;
        i++;
        j++;
    }
    // One name has run out, and it comes first if the other goes on: "note" before "notes". If
    // both have ended they are equal and the result is false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

std::string FolderListing::Normalized(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash, find gives npos and min turns it into the path's end; start
        // then passes the size and ends the loop.
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            // At the root there is nothing to drop: "/../a" gives "/a", and "/a/b/../c" gives
            // "/a/c".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

std::string FolderListing::Resolved(const std::string& typed, const std::string& folder,
                                    const std::string& home) {
    std::string path = typed;
    // Only a lone "~" or a leading "~/" means home; "~name" stays a relative path.
    if (path == "~" || path.rfind("~/", 0) == 0) path = home + path.substr(1);
    // For empty text path[0] is the terminating null, so it is joined to folder like any relative
    // path.
    return Normalized(path[0] == '/' ? path : JoinPath(folder, path));
}

std::vector<FolderListing::Beginning> FolderListing::Beginnings(const std::string& path,
                                                                const std::string& start,
                                                                bool foldersOnly, size_t limit) {
    std::vector<Beginning> found;
    DIR* dir = opendir(path.c_str());
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // Compared byte for byte, so case counts here, unlike in Shows. An empty start matches
        // every name, hidden ones included.
        if (name == "." || name == ".." || name.compare(0, start.size(), start) != 0) continue;
        struct stat info;
        // stat follows links, so a link to a folder counts as one; where it fails, the entry is
        // taken as no folder.
        bool isFolder = stat((path + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        if (foldersOnly && !isFolder) continue;
        found.push_back({name, isFolder});
        if (found.size() == limit) break;
    }
    closedir(dir);
    return found;
}
