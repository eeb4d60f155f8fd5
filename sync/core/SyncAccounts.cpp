/*
 * Keeps all accounts in one text file that is read whole for a lookup and rewritten whole for a
 * change. Find and Keep both turn the book's name into its BookPath, so that a book reached
 * through different folder links has one entry. An entry also carries the book file's device and
 * inode, by which Find recognises a moved book and Keep drops the entry left at its old path.
 */
#include "SyncAccounts.h"

#include "KeyValueText.h"
#include "SyncState.h"
#include "file_names.h"
#include "outside_file.h"
#include "path_text.h"
#include "safe_replace.h"
#include "translate.h"
#include "user_folders.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The file is text in the form of KeyValueText.h: a first line naming it, then per account
// "account", the book (path, device, inode), the account's fields and "end".

namespace {

constexpr std::string_view kMagic = "vindara-accounts 1";
constexpr size_t kAccountsLimit = 16u << 20;

struct Entry {
    std::string book;
    // Both stay 0 when stat found no file for the book as the entry was made.
    unsigned long long device = 0, inode = 0;
    SyncAccount account;
};

// The whole text must be digits that fit the type: "15" passes, while "", "-1", "15m" and too
// large a number fail.
bool Number(const std::string& text, unsigned long long& n) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && p == text.data() + text.size();
}

// Every entry of the file; an empty list when it is missing. False when it is damaged.
bool ReadEntries(std::vector<Entry>& entries, std::string* error) {
    entries.clear();
    std::string path = SyncAccounts::FilePath(), bytes, why;
    if (!PathExists(path)) return true;
    if (!ReadOutsideFile(path.c_str(), kAccountsLimit, bytes, &why)) {
        if (error)
            *error = TranslateFormat("the sync accounts file %file% cannot be read (%why%)",
                                     {{"file", path}, {"why", why}});
        return false;
    }
    std::string_view rest(bytes), key;
    std::string value;
    Entry* entry = nullptr;
    bool first = true;
    auto fail = [&] {
        if (error)
            *error = TranslateFormat("the sync accounts file %file% is damaged", {{"file", path}});
        return false;
    };
    while (!rest.empty()) {
        std::string_view line = NextLine(rest);
        if (first) {
            if (line != kMagic) return fail();
            first = false;
            continue;
        }
        if (!SplitLine(line, key, value)) return fail();
        if (key == "account") {
            // An account may not begin before the previous one's end line. Past this test entry is
            // null, so growing the vector leaves no pointer into its old storage.
            if (entry) return fail();
            entry = &entries.emplace_back();
            continue;
        }
        if (!entry) continue; // unknown keys are left for a later version
        SyncAccount& a = entry->account;
        unsigned long long n = 0;
        if (key == "end") {
            // The lines of an account may come in any order, so a lacking book shows only at its
            // end.
            if (entry->book.empty()) return fail();
            entry = nullptr;
        } else if (key == "book")
            entry->book = value;
        else if (key == "device" || key == "inode" || key == "interval") {
            // A malformed number damages the file, but an interval too large for an int is capped:
            // 3000000000 minutes becomes INT_MAX.
            if (!Number(value, n)) return fail();
            if (key == "device")
                entry->device = n;
            else if (key == "inode")
                entry->inode = n;
            else
                a.intervalMinutes = n > INT_MAX ? INT_MAX : int(n);
        } else if (key == "server")
            a.server = value;
        else if (key == "addressbook")
            a.addressBook = value;
        else if (key == "user")
            a.user = value;
        else if (key == "password-command")
            a.passwordCommand = value;
        else if (key == "certificate")
            a.certificate = value;
        else if (key == "certificate-host")
            a.certificateHost = value;
        else if (key == "auth")
            a.authentication = value == "digest"  ? AuthScheme::Digest
                               : value == "basic" ? AuthScheme::Basic
                                                  : AuthScheme::Unknown;
    }
    // An empty file never gave its first line, and one cut off inside an account still has that
    // account open; both count as damaged.
    if (first || entry) return fail();
    return true;
}

bool WriteEntries(const std::vector<Entry>& entries, std::string* error) {
    std::string path = SyncAccounts::FilePath();
    MakeFolders(FolderOf(path));
    ReplaceResult r = ReplacePrivateFile(path.c_str(), [&entries](FileSink& out) {
        out.Append(kMagic.data(), kMagic.size());
        out.Append('\n');
        for (const Entry& e : entries) {
            const SyncAccount& a = e.account;
            out.Append("account\n", 8);
            PutLine(out, "book", e.book);
            PutLine(out, "device", std::to_string(e.device));
            PutLine(out, "inode", std::to_string(e.inode));
            PutLine(out, "server", a.server);
            PutLine(out, "addressbook", a.addressBook);
            PutLine(out, "user", a.user);
            if (!a.passwordCommand.empty()) PutLine(out, "password-command", a.passwordCommand);
            if (!a.certificate.empty()) {
                PutLine(out, "certificate", a.certificate);
                PutLine(out, "certificate-host", a.certificateHost);
            }
            PutLine(out, "interval", std::to_string(a.intervalMinutes));
            // Unknown is written as no line at all, which reads back as the field's default,
            // Unknown.
            if (a.authentication != AuthScheme::Unknown)
                PutLine(out, "auth", a.authentication == AuthScheme::Digest ? "digest" : "basic");
            out.Append("end\n", 4);
        }
    });
    if (r == ReplaceResult::Written) return true;
    if (error)
        *error =
            TranslateFormat("the sync accounts file %file% could not be written", {{"file", path}});
    return false;
}

} // namespace

std::string SyncAccounts::FilePath() {
    const char* config = getenv("XDG_CONFIG_HOME");
    std::string base;
    // A relative value is passed over as if it were unset.
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.config";
    }
    return base + "/vindara/sync-accounts";
}

std::string SyncAccounts::BookPath(const std::string& book) {
    std::string absolute = book;
    if (absolute.empty() || absolute[0] != '/') {
        char here[PATH_MAX];
        if (getcwd(here, sizeof here)) absolute = std::string(here) + "/" + book;
    }
    char folder[PATH_MAX];
    // Only the folder is resolved, so a book not yet created has a path too, and a book that is
    // itself a link keeps its own name: with /a/link leading to /b, /a/link/x becomes /b/x. When
    // the folder cannot be resolved, the absolute path is used as it stands.
    if (!realpath(FolderOf(absolute).c_str(), folder)) return absolute;
    std::string out = folder;
    return (out == "/" ? out : out + "/") + NameOf(absolute);
}

bool SyncAccounts::Find(const std::string& book, SyncAccount& account, std::string* error) {
    std::vector<Entry> entries;
    if (!ReadEntries(entries, error)) return false;
    std::string path = BookPath(book);
    for (const Entry& e : entries)
        if (e.book == path) {
            account = e.account;
            return true;
        }
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    SyncState state;
    // An inode number can be reused by an unrelated file, so a match of numbers is not enough: the
    // old path must be gone and the state beside the book must name the same address book. The
    // state is loaded only once the other tests have passed.
    for (const Entry& e : entries)
        if (e.device == st.st_dev && e.inode == st.st_ino && !PathExists(e.book) &&
            state.Load(SyncState::PathFor(book), nullptr) &&
            state.addressBook == e.account.addressBook) {
            account = e.account;
            return true;
        }
    return false;
}

bool SyncAccounts::Keep(const std::string& book, const SyncAccount& account, std::string* error) {
    std::vector<Entry> entries;
    // An accounts file that cannot be read stops the change here, before a rewrite could lose its
    // other accounts.
    if (!ReadEntries(entries, error)) return false;
    Entry kept;
    kept.book = BookPath(book);
    struct stat st;
    if (stat(kept.book.c_str(), &st) == 0) {
        kept.device = st.st_dev;
        kept.inode = st.st_ino;
    }
    kept.account = account;
    std::vector<Entry> out;
    // Leaves out the book's former entry and one for the same file at a path now gone; another
    // path that still exists, such as a hard link, keeps its own. The test of kept.inode stops two
    // books without a file, both 0 and 0, from matching.
    for (Entry& e : entries)
        if (e.book != kept.book && !(kept.inode && e.device == kept.device &&
                                     e.inode == kept.inode && !PathExists(e.book)))
            out.push_back(std::move(e));
    out.push_back(std::move(kept));
    return WriteEntries(out, error);
}
