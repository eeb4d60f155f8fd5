/*
 * Picks one address book from a server's list, trying the surest hint first. A name the person
 * gave settles the matter alone: it matches or the choice fails. Without one, the earlier choice,
 * a single book, a single default and a single "Contacts" are tried in that order. A failure fills
 * `why` with a message that lists the books.
 */
#include "AddressBookChoice.h"

#include "ascii.h"
#include "translate.h"

namespace {

// Folds the case of ASCII letters only; other bytes must be equal.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// Whether wanted names book: its display name or the last part of its path (in any case),
// its URL or its path (with a trailing slash or none).
bool Names(const DavSession::AddressBook& book, const std::string& wanted) {
    if (SameText(book.name, wanted) || SameText(LastPartOf(book.url.path), wanted)) return true;
    // URLs and paths are compared with their case kept. "/alice/b2" is tried as "/alice/b2/",
    // against both the decoded and the encoded path.
    std::string slashed = WithTrailingSlash(wanted);
    return slashed == book.url.ToString() || slashed == DecodePath(book.url.path) ||
           slashed == book.url.path;
}

// The index of the one book that passes the test, or -1 when none or several do: two defaults
// decide nothing.
int Only(const std::vector<DavSession::AddressBook>& books,
         bool (*test)(const DavSession::AddressBook&)) {
    int found = -1;
    for (size_t i = 0; i < books.size(); i++) {
        if (!test(books[i])) continue;
        if (found >= 0) return -1;
        found = int(i);
    }
    return found;
}

} // namespace

std::string LastPartOf(const std::string& path) {
    std::string p = DecodePath(path);
    while (!p.empty() && p.back() == '/')
        p.pop_back();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return p.substr(p.rfind('/') + 1);
}

std::string AddressBookList(const std::vector<DavSession::AddressBook>& books) {
    std::string out;
    for (const auto& b : books) {
        if (!out.empty()) out += ", ";
        out += "\"" + b.name + "\" (" + b.url.ToString() + ")";
    }
    return out;
}

int ChooseAddressBook(const std::vector<DavSession::AddressBook>& books, const std::string& wanted,
                      const std::string& current, SyncError& why) {
    if (!wanted.empty()) {
        // The first match in the server's order wins, even if a later book matches too. There is
        // no fallback to `current`, so a mistyped name cannot sync with another book.
        for (size_t i = 0; i < books.size(); i++)
            if (Names(books[i], wanted)) return int(i);
        why = {SyncError::Choose,
               TranslateFormat("The server has no address book \"%name%\"; it offers %books%.",
                               {{"name", wanted}, {"books", AddressBookList(books)}}),
               {},
               {}};
        return -1;
    }
    // A book set up before but no longer offered matches nothing here, and the choice goes on with
    // the rules below.
    for (size_t i = 0; i < books.size(); i++)
        if (!current.empty() && books[i].url.ToString() == current) return int(i);
    if (books.size() == 1) return 0;
    int chosen = Only(books, [](const DavSession::AddressBook& b) { return b.isDefault; });
    if (chosen < 0)
        chosen = Only(books, [](const DavSession::AddressBook& b) {
            return SameText(b.name, NOT_TRANSLATED("Contacts"));
        });
    if (chosen >= 0) return chosen;
    // An empty list ends here as well, with a count of 0.
    why = {SyncError::Choose,
           TranslateFormat(
               "The server offers %count% address books: %books%. Choose the one to "
               "sync with.",
               {{"count", std::to_string(books.size())}, {"books", AddressBookList(books)}}),
           {},
           {}};
    return -1;
}
