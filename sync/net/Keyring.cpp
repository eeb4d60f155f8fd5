/*
 * Reads, writes and deletes one password in the desktop's keyring and turns the library's errors
 * into sentences. QtKeychain works asynchronously; each of the three public calls builds its job
 * on its own stack and hands it to Finish, which runs a local event loop until the job has ended.
 * A call therefore blocks its thread, and its result is complete when it returns. On failure the
 * reason is left in error.
 */
#include "Keyring.h"

#include "HttpClients.h"
#include "translate.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

constexpr const char* kService = NOT_TRANSLATED("Vindara CardDAV"); // the keyring's entry

std::string Explain(QKeychain::Error e, const QString& text) {
    switch (e) {
    case QKeychain::EntryNotFound:
        return TRANSLATE("the keyring holds no password for this account");
    case QKeychain::NoBackendAvailable:
        return TRANSLATE("no keyring is available (no Secret Service is running); use a password "
                         "command instead");
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return TranslateFormat("the keyring refused access (%why%)", {{"why", text.toStdString()}});
    default:
        // Without a session bus or a Secret Service, the library says no more than this.
        return TranslateFormat(
            "no keyring could be reached (%why%); give a password command instead",
            {{"why", text.toStdString()}});
    }
}

// Runs a job to its end on this thread.
bool Finish(QKeychain::Job& job, std::string& error) {
    // The jobs are locals of the callers, so the library must not delete them; the error, and for
    // a read the password, are also taken from the job after it has finished.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    // Connected before the start, so that the signal that ends the loop cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() == QKeychain::NoError) return true;
    error = Explain(job.error(), job.errorString());
    return false;
}

} // namespace

std::string KeyringKey(const std::string& user, const Url& addressBook) {
    return user + "@" + addressBook.Origin();
}

std::string EarlierKeyringKey(const std::string& user, const std::string& server) {
    return user + "@" + server;
}

bool KeyringRead(const std::string& key, std::string& password, std::string& error) {
    EnsureQtCore();
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromStdString(key));
    // On failure password keeps whatever the caller had in it.
    if (!Finish(job, error)) return false;
    password = job.textData().toStdString();
    return true;
}

bool KeyringWrite(const std::string& key, const std::string& password, std::string& error) {
    EnsureQtCore();
    QKeychain::WritePasswordJob job(kService);
    job.setKey(QString::fromStdString(key));
    job.setTextData(QString::fromStdString(password));
    return Finish(job, error);
}

bool KeyringDelete(const std::string& key, std::string& error) {
    EnsureQtCore();
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(QString::fromStdString(key));
    return Finish(job, error);
}
