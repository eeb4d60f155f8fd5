/*
 * Joins the parts of sync into the operations that the window and the command line call. Setting
 * up finds the address book on the server, then keeps the password, the account and the state.
 * Syncing a file loads account and state, reads the contacts, runs them through the engine and
 * stores the outcome; SyncContacts is the middle of that path and can be called alone for contacts
 * in memory. A table shared by the whole process, under a lock, carries the authentication from
 * one session with a server to the next. Failures come back as results with a translated message.
 */
#include "SyncService.h"

#include "phonebook_file.h"
#include "translate.h"

#include "AddressBookChoice.h"
#include "BookContacts.h"
#include "HttpClients.h"
#include "Keyring.h"
#include "PasswordCommand.h"
#include "StoreOutcome.h"
#include "VCardCodec.h"
#include "file_names.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The error is moved into the result first, so the message must be made from r.error and no longer
// from the parameter.
SyncResult Failed(SyncError error, bool setUp = false, const SyncSummary& progress = {}) {
    SyncResult r;
    r.error = std::move(error);
    r.message = FailureMessage(r.error, progress,
                               setUp ? TRANSLATE_MARK("Sync set-up failed")
                                     : TRANSLATE_MARK("Sync failed"));
    return r;
}

SyncResult Failed(SyncError::Kind kind, const std::string& message, bool setUp = false) {
    return Failed(SyncError{kind, message, {}, {}}, setUp);
}

// The account's password, from its command or the keyring.
bool PasswordOf(const SyncAccount& account, const Url& addressBook, std::string& password,
                std::string& error) {
    // A command takes precedence: when one is set, the keyring is not asked, even if the command
    // fails.
    if (!account.passwordCommand.empty())
        return RunPasswordCommand(account.passwordCommand, password, error);
    return KeyringRead(KeyringKey(account.user, addressBook), password, error);
}

// An address that cannot be parsed matches nothing, not even itself.
bool SameOrigin(const std::string& a, const std::string& b) {
    auto x = Url::Parse(a), y = Url::Parse(b);
    return x && y && x->Origin() == y->Origin();
}

// Whether an earlier version's account beside the book may move into the user's files without
// asking: the file is the user's own, and the account runs no command and sends the password
// only to the server whose keyring entry holds it.
bool EarlierIsOwn(const std::string& statePath, const SyncAccount& earlier) {
    struct stat st;
    // lstat does not follow a symbolic link, so a link fails the test for a regular file. 022 are
    // the write bits of group and others: mode 0644 passes, 0664 leaves 020 and does not.
    return lstat(statePath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 022) == 0 && earlier.passwordCommand.empty() &&
           earlier.certificate.empty() && SameOrigin(earlier.server, earlier.addressBook);
}

// How the last session of this process with a server authenticated, by user and origin: a
// later sync (the window's every N minutes) answers the same Digest nonce, counting on, and
// so needs no request without the password first.
std::mutex lastAuthenticationLock;
std::map<std::string, DavAuthentication> lastAuthentication;

std::string AuthenticationKey(const std::string& user, const Url& origin) {
    return user + "\n" + origin.Origin();
}

DavAuthentication StartingAuthentication(const SyncAccount& account, const Url& origin) {
    // Held only while the table is read, and the entry is returned as a copy, so a long sync does
    // not hold up another thread.
    std::lock_guard<std::mutex> hold(lastAuthenticationLock);
    auto it = lastAuthentication.find(AuthenticationKey(account.user, origin));
    // A kept session serves only while its scheme is still the account's; otherwise the session
    // starts with the account's scheme, no nonce and a count of 0.
    if (it != lastAuthentication.end() && it->second.scheme == account.authentication)
        return it->second;
    return {account.authentication, {}, 0, {}};
}

void KeepAuthentication(const std::string& user, const Url& origin,
                        const DavAuthentication& authentication) {
    std::lock_guard<std::mutex> hold(lastAuthenticationLock);
    // A new key gets an empty entry here, which has no digest and so is simply overwritten. If the
    // same nonce is kept with count 7 and this session ended at 5, the 7 stays, since a server may
    // refuse a count it has already seen.
    DavAuthentication& kept = lastAuthentication[AuthenticationKey(user, origin)];
    // Another sync with the same nonce meanwhile: its count goes on from the higher one.
    if (kept.digest && authentication.digest &&
        kept.digest->nonce == authentication.digest->nonce &&
        kept.nonceCount > authentication.nonceCount)
        return;
    kept = authentication;
}

std::string PasswordUnread(const std::string& why) {
    return TranslateFormat("The password could not be read: %why%.", {{"why", why}});
}

// Lists what the person is asked to agree to for an earlier account; the command and the
// certificate appear only when the account has them.
std::string Describe(const SyncAccount& a) {
    std::string text =
        TranslateFormat("server %server%, address book %book%, user %user%",
                        {{"server", a.server}, {"book", a.addressBook}, {"user", a.user}});
    if (!a.passwordCommand.empty())
        text +=
            TranslateFormat(", password command \"%command%\"", {{"command", a.passwordCommand}});
    if (!a.certificate.empty())
        text += TranslateFormat(", accepted certificate %fingerprint%",
                                {{"fingerprint", a.certificate}});
    return text;
}

} // namespace

// The prefix arrives as the marked source text and is translated only here, so callers must not
// translate it themselves.
std::string FailureMessage(const SyncError& error, const SyncSummary& progress,
                           const char* prefix) {
    return TranslateFormat("%what%: %why%",
                           {{"what", TRANSLATE_NOCOLLECT(prefix)}, {"why", error.message}}) +
           " " + progress.StoppedText();
}

// Goes from checks that need no network, through the search on the server and the choice of a
// book, to the keeping: password, phone book file, account, state. The server must have answered
// and a book must be chosen before anything is kept.
SyncResult SetUpSync(const SyncSetup& setup) {
    if (setup.user.empty())
        return Failed(SyncError::Local, TRANSLATE("A user name is needed."), true);
    std::string password = setup.password, error;
    // The command's password replaces one given in the setup.
    if (!setup.passwordCommand.empty()) {
        if (!RunPasswordCommand(setup.passwordCommand, password, error))
            return Failed(SyncError::Local, PasswordUnread(error), true);
    } else if (password.empty()) {
        return Failed(SyncError::Local, TRANSLATE("A password or a password command is needed."),
                      true);
    }
    auto given = Url::Parse(setup.server);
    // A server text that does not parse leaves the host empty, and the client then excuses no
    // certificate; Discover still gets the text as typed.
    std::string certificateHost = given ? given->host : std::string();
    auto http = MakeHttpClient(setup.certificate, certificateHost, setup.timeoutSeconds);
    DavSession dav(*http, Credentials(setup.user, password));
    std::vector<DavSession::AddressBook> offered;
    SyncError e;
    if (!dav.Discover(setup.server, offered, e)) return Failed(e, true);
    SyncAccount before;
    bool known = SyncAccounts::Find(setup.book, before);
    // The address book of the account kept so far is passed along as the earlier choice. A
    // negative result means that none was taken, with the reason in e.
    int chosen = ChooseAddressBook(offered, setup.addressBook, known ? before.addressBook : "", e);
    std::vector<OfferedBook> books;
    for (const auto& b : offered)
        books.push_back({b.name, b.url.ToString()});
    if (chosen < 0) {
        SyncResult r = Failed(e, true);
        // The list goes along with the failure, so that the person can choose from it and set up
        // again.
        r.books = std::move(books);
        return r;
    }
    Url book = offered[chosen].url;
    // The first sync can then continue this session's authentication instead of starting afresh.
    KeepAuthentication(setup.user, book, dav.Authentication());

    std::string statePath = SyncState::PathFor(setup.book);
    SyncState state;
    // A state that cannot be read does not stop the set-up: it is replaced by an empty one.
    // LoadBookSync, in contrast, fails on it.
    if (PathExists(statePath) && !state.Load(statePath, &error)) state = SyncState{};
    // The cards and the token describe one user's view of one address book, so either changing
    // makes them worthless. With both the same, setting up again, say for a new password, keeps
    // them.
    if (state.addressBook != book.ToString() || (known && before.user != setup.user)) {
        state.cards.clear(); // another address book: the first sync matches contacts anew
        state.syncToken.clear();
        state.noSyncCollection = false;
    }
    // The host is kept only along with a certificate. The scheme is the one the search ended with;
    // StartingAuthentication later compares a kept session against it.
    SyncAccount account{setup.server,
                        book.ToString(),
                        setup.user,
                        setup.passwordCommand,
                        setup.certificate,
                        setup.certificate.empty() ? "" : certificateHost,
                        setup.intervalMinutes,
                        dav.Authentication().scheme};
    state.addressBook = book.ToString();
    // With a password command the keyring is left alone, and the password is not kept.
    if (setup.passwordCommand.empty() &&
        !KeyringWrite(KeyringKey(setup.user, book), password, error))
        return Failed(SyncError::Local,
                      TranslateFormat("The password could not be kept: %why%.", {{"why", error}}),
                      true);
    // A new machine starts from an empty phone book, typed as one.
    if (!PathExists(setup.book)) {
        Data empty;
        if (!empty.Save(setup.book.c_str()))
            return Failed(SyncError::Local,
                          TranslateFormat("%book% could not be created.", {{"book", setup.book}}),
                          true);
        static const char kType[] = NOT_TRANSLATED("text/Vindara");
        // The attribute's value goes in without its terminating zero. The result is not looked at,
        // so a file system without extended attributes does not make the set-up fail.
        setxattr(setup.book.c_str(), "user.mime_type", kType, sizeof kType - 1, 0);
    }
    if (!SyncAccounts::Keep(setup.book, account, &error) || !state.Save(statePath, &error))
        return Failed(SyncError::Local, error + ".", true);
    SyncResult r;
    r.ok = true;
    r.message = TranslateFormat("Sync is set up with the address book %book%.",
                                {{"book", book.ToString()}});
    r.books = std::move(books);
    r.chosen = chosen;
    return r;
}

// Gives ok only with an account and a usable state. Without an account in the user's files it
// looks for an earlier one beside the book, which is either moved at once or reported through
// earlier.
BookSync LoadBookSync(const std::string& book) {
    BookSync out;
    std::string statePath = SyncState::PathFor(book), error;
    bool hasState = PathExists(statePath);
    if (!SyncAccounts::Find(book, out.account, &out.error)) {
        // A reason in error means that the accounts could not be read; only an empty one means
        // that there is no account, and only then is the search beside the book right.
        if (!out.error.empty()) return out;
        SyncState beside;
        if (hasState && beside.Load(statePath, nullptr) && !beside.earlier.server.empty()) {
            if (!EarlierIsOwn(statePath, beside.earlier)) {
                out.earlier = true;
                // The account is handed out although ok is false, so that the caller can show it
                // and pass it to AdoptEarlierAccount.
                out.account = beside.earlier;
                out.error = TranslateFormat(
                    "the sync state beside it names an account of an earlier version (%account%), "
                    "which is used only once you agree: set the account up again, or keep it in "
                    "File > Sync",
                    {{"account", Describe(beside.earlier)}});
                return out;
            }
            if (!AdoptEarlierAccount(book, beside.earlier, out.error)) return out;
            // Starts over, so that account and state are read from where they have just been kept.
            return LoadBookSync(book);
        }
        out.error = TRANSLATE("no sync account is set up for this phone book on this computer");
        return out;
    }
    // No state file is no error: the empty state stands for a first sync. One that exists but
    // cannot be read stops here.
    if (hasState && !out.state.Load(statePath, &out.error)) return out;
    // A state without an address is not taken for a foreign one; it gets the account's address
    // below.
    if (!out.state.addressBook.empty() && out.state.addressBook != out.account.addressBook) {
        out.notice = TranslateFormat("The sync state beside %book% belongs to another address book "
                                     "(%other%), so it was set aside: this sync matches the "
                                     "contacts with %addressbook% anew.",
                                     {{"book", book},
                                      {"other", out.state.addressBook},
                                      {"addressbook", out.account.addressBook}});
        out.state = SyncState{};
    }
    out.state.addressBook = out.account.addressBook;
    out.ok = true;
    return out;
}

bool AdoptEarlierAccount(const std::string& book, const SyncAccount& earlier, std::string& error) {
    auto addressBook = Url::Parse(earlier.addressBook);
    // Checked before the password is touched, since the new keyring entry is named after this
    // address.
    if (!addressBook || !addressBook->KeepsSecrets()) {
        error = TRANSLATE("the earlier account names no address book it may send a password to");
        return false;
    }
    SyncAccount account = earlier;
    // The client accepts a certificate only together with a host, so the address book's host is
    // filled in here.
    if (!account.certificate.empty()) account.certificateHost = addressBook->host;
    if (account.passwordCommand.empty()) {
        std::string password;
        // The password is copied from the entry under the server as typed to the one under the
        // origin. Nothing is kept in the user's files unless both steps succeed.
        if (!KeyringRead(EarlierKeyringKey(earlier.user, earlier.server), password, error) ||
            !KeyringWrite(KeyringKey(earlier.user, *addressBook), password, error))
            return false;
    }
    std::string statePath = SyncState::PathFor(book);
    SyncState state;
    if (!state.Load(statePath, &error)) return false;
    // The account is kept first and the state rewritten only after that succeeded; the other way
    // round, a failure between the two could lose the account.
    return SyncAccounts::Keep(book, account, &error) && state.Save(statePath, &error);
}

// Takes account, state and contacts as they are and returns all changes in the outcome. Of the
// data shared by the process it uses only the table of authentications, which has its lock.
SyncOutcome SyncContacts(const SyncAccount& account, const SyncState& state,
                         const std::vector<SyncContact>& contacts, const SyncProgress& progress,
                         HttpClient* client, int timeoutSeconds) {
    SyncOutcome out;
    auto addressBook = Url::Parse(account.addressBook);
    if (!addressBook) {
        out.error = {SyncError::Local,
                     TRANSLATE("The address book of this account is not known: set the account up "
                               "again."),
                     {},
                     {}};
        return out;
    }
    std::string password, error;
    if (!PasswordOf(account, *addressBook, password, error)) {
        out.error = {SyncError::Local, PasswordUnread(error), {}, {}};
        return out;
    }
    // Declared out here because dav uses the client until the end of the function; a client passed
    // in stays the caller's.
    std::unique_ptr<HttpClient> own;
    if (!client) {
        own = MakeHttpClient(account.certificate, account.certificateHost, timeoutSeconds);
        client = own.get();
    }
    DavSession dav(*client, Credentials(account.user, password, *addressBook),
                   StartingAuthentication(account, *addressBook));
    VCardCodec codec;
    // The caller's state is left as it is; the engine gets a copy that surely names the account's
    // address book.
    SyncState from = state;
    from.addressBook = account.addressBook;
    SyncOptions options;
    // Half the silence limit, so 60 seconds give 30; the division is in floating point, and 45
    // give 22.5.
    options.slowSeconds = timeoutSeconds / 2.0;
    out = RunSync(from, contacts, dav, codec, progress, options);
    // Done for a failed sync as well, because its requests have used up counts of the nonce too.
    KeepAuthentication(account.user, *addressBook, dav.Authentication());
    return out;
}

// Each step needs the one before it, and the first failure ends the sync with its own message. The
// book is written only after the engine has reported success.
SyncResult SyncBookFile(const std::string& book, const SyncProgress& progress, HttpClient* http,
                        int timeoutSeconds) {
    BookSync start = LoadBookSync(book);
    if (!start.ok)
        return Failed(SyncError::Local, TranslateFormat("Sync of %book%: %why%.",
                                                        {{"book", book}, {"why", start.error}}));
    Data data;
    if (!data.Load(book.c_str()))
        return Failed(SyncError::Local, TranslateFormat("%book% could not be read as a phone book.",
                                                        {{"book", book}}));
    // The same list goes to the engine and later to StoreOutcome, so both work from the contacts
    // as they were before the sync.
    std::vector<SyncContact> contacts = ContactsOf(data);
    SyncOutcome out =
        SyncContacts(start.account, start.state, contacts, progress, http, timeoutSeconds);
    if (!out.ok) return Failed(out.error, false, out.summary);
    // A program that saved the book meanwhile keeps its change: the next sync sends it.
    StoredOutcome stored = StoreOutcome(data, book, out, contacts, false, start.account);
    if (stored.result == StoredOutcome::BookNotSaved)
        return Failed(SyncError::Local,
                      stored.why.empty()
                          ? TranslateFormat("%book% could not be written.", {{"book", book}})
                          : TranslateFormat("%book% could not be written: %why%.",
                                            {{"book", book}, {"why", stored.why}}));
    // Any other result but Stored brings its own reason in why, which only needs its full stop.
    if (stored.result != StoredOutcome::Stored) return Failed(SyncError::Local, stored.why + ".");
    SyncResult r;
    r.ok = true;
    r.summary = out.summary;
    r.message = out.summary.Text();
    // Passed on only with a success; a failed sync reports just its error.
    r.notice = start.notice;
    return r;
}
