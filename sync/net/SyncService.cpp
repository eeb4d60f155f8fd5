#include "SyncService.h"

#include "BookContacts.h"
#include "HttpClients.h"
#include "Keyring.h"
#include "PasswordCommand.h"
#include "VCardCodec.h"

#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

SyncResult Failed(SyncError error, bool setUp = false, const SyncSummary& progress = {}) {
    SyncResult r;
    r.error = std::move(error);
    r.message = FailureMessage(r.error, progress, setUp ? "Sync set-up failed" : "Sync failed");
    return r;
}

SyncResult Failed(SyncError::Kind kind, const std::string& message, bool setUp = false) {
    return Failed(SyncError{kind, message, {}, {}}, setUp);
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The account's password, from its command or the keyring.
bool PasswordOf(const SyncAccount& account, std::string& password, std::string& error) {
    if (!account.passwordCommand.empty())
        return RunPasswordCommand(account.passwordCommand, password, error);
    return KeyringRead(KeyringKey(account.user, account.server), password, error);
}

} // namespace

std::string FailureMessage(const SyncError& error, const SyncSummary& progress,
                           const char* prefix) {
    return prefix + (": " + error.message) + " " + progress.StoppedText();
}

SyncResult SetUpSync(const SyncSetup& setup) {
    if (setup.user.empty()) return Failed(SyncError::Local, "A user name is needed.", true);
    std::string password = setup.password, error;
    if (!setup.passwordCommand.empty()) {
        if (!RunPasswordCommand(setup.passwordCommand, password, error))
            return Failed(SyncError::Local, "The password could not be read: " + error + ".", true);
    } else if (password.empty()) {
        return Failed(SyncError::Local, "A password or a password command is needed.", true);
    }
    auto http = MakeHttpClient(setup.certificate);
    DavSession dav(*http, setup.user, password);
    Url book;
    SyncError e;
    if (!dav.Discover(setup.server, book, e)) return Failed(e, true);

    std::string statePath = SyncState::PathFor(setup.book);
    SyncState state;
    if (Exists(statePath) && !state.Load(statePath, &error)) state = SyncState{};
    if (state.addressBook != book.ToString() || state.account.user != setup.user) {
        state.cards.clear(); // another address book: the first sync matches contacts anew
        state.syncToken.clear();
    }
    state.account = {setup.server, setup.user, setup.passwordCommand, setup.certificate,
                     setup.intervalMinutes};
    state.addressBook = book.ToString();
    if (setup.passwordCommand.empty() &&
        !KeyringWrite(KeyringKey(setup.user, setup.server), password, error))
        return Failed(SyncError::Local, "The password could not be kept: " + error + ".", true);
    // A new machine starts from an empty phone book, typed as one.
    if (!Exists(setup.book)) {
        Data empty;
        if (!empty.Save(setup.book.c_str()))
            return Failed(SyncError::Local, setup.book + " could not be created.", true);
        static const char kType[] = "text/Vindara";
        setxattr(setup.book.c_str(), "user.mime_type", kType, sizeof kType - 1, 0);
    }
    if (!state.Save(statePath, &error)) return Failed(SyncError::Local, error + ".", true);
    SyncResult r;
    r.ok = true;
    r.message = "Sync is set up with the address book " + book.ToString() + ".";
    return r;
}

SyncOutcome SyncContacts(const SyncState& state, const std::vector<SyncContact>& contacts,
                         const SyncProgress& progress, HttpClient* client) {
    SyncOutcome out;
    std::string password, error;
    if (!PasswordOf(state.account, password, error)) {
        out.error = {SyncError::Local, "The password could not be read: " + error + ".", {}, {}};
        return out;
    }
    std::unique_ptr<HttpClient> own;
    if (!client) {
        own = MakeHttpClient(state.account.certificate);
        client = own.get();
    }
    DavSession dav(*client, state.account.user, password);
    VCardCodec codec;
    return RunSync(state, contacts, dav, codec, progress);
}

SyncResult SyncBookFile(const std::string& book, const SyncProgress& progress, HttpClient* http) {
    std::string statePath = SyncState::PathFor(book), error;
    SyncState state;
    if (!state.Load(statePath, &error))
        return Failed(SyncError::Local, "Sync of " + book + ": " + error + ".");
    Data data;
    if (!data.Load(book.c_str()))
        return Failed(SyncError::Local, book + " could not be read as a phone book.");
    SyncOutcome out = SyncContacts(state, ContactsOf(data), progress, http);
    if (!out.ok) return Failed(out.error, false, out.summary);
    if (out.bookChanged) {
        ReplaceContacts(data, out.book);
        if (!data.Save(book.c_str()))
            return Failed(SyncError::Local, book + " could not be written.");
    }
    if (!out.state.Save(statePath, &error)) return Failed(SyncError::Local, error + ".");
    SyncResult r;
    r.ok = true;
    r.summary = out.summary;
    r.message = out.summary.Text();
    return r;
}
