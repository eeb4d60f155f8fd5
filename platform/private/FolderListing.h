// Private to the platform: what a file panel lists, apart from its window. A folder is read by
// the names the file system gives, as bytes, so that every file (one whose name is not valid
// UTF-8 too) can be listed and handed back exactly; each name is also kept as the text shown
// for it (a byte that does not decode shows as U+FFFD). Entries are in the order people expect:
// folders first, then by their text in natural order (case aside, 9 before 10), then by bytes.
// Typed paths are made absolute and normalised by their text alone, as a typed path means them.
#pragma once

#include <QString>
#include <string>
#include <sys/types.h>
#include <vector>

class FolderListing {
public:
    struct Entry {
        std::string name; // as the file system gives it
        QString text;     // as shown
        bool folder;      // a folder, or a link to one
        off_t size;
        time_t modified;
    };

    // Reads the folder at path (absolute, bytes): every entry but "." and "..", a link as what
    // it points to and a broken one as itself, in the panel's order. False, with errno set, when
    // the folder cannot be read; the entries are then as they were.
    bool Read(const std::string& path);
    const std::vector<Entry>& Entries() const { return entries; }

    // Whether the panel shows entry: a hidden one (its name begins with ".") only when hidden
    // ones are shown; a file, when an extension is given (".pbk"), only when its name ends in
    // it, in any case. Folders are always shown (but hidden ones).
    static bool Shows(const Entry& entry, bool showHidden, const std::string& extension);

    // As people order names: letters without regard to case, runs of digits by their value
    // (9 before 10, 007 beside 7).
    static bool NaturalLess(const QString& a, const QString& b);

    // "." and ".." taken out and slashes made single, by the text alone; always absolute.
    static std::string Normalized(const std::string& path);

    // The path a person typed, in folder: "~" and "~/..." are in home, a relative path is taken
    // from folder; normalised.
    static std::string Resolved(const std::string& typed, const std::string& folder,
                                const std::string& home);

    // The entries of the folder at path whose names begin with start, for completion: (name,
    // whether it is a folder), folders only when foldersOnly, at most limit, in no order.
    struct Beginning {
        std::string name;
        bool folder;
    };
    static std::vector<Beginning> Beginnings(const std::string& path, const std::string& start,
                                             bool foldersOnly, size_t limit);

private:
    std::vector<Entry> entries;
};
