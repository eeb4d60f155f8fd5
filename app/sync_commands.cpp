/*
 * Carries out --sync-setup and --sync for the command line. Each reads its options from the parsed
 * line, turns down a bad timeout with status 2 before asking for a password or syncing, then hands
 * the work to the sync service. Report turns the result into messages and a status of 0 or 1.
 */
#include "sync_commands.h"

#include <iostream>
#include <ostream>
#include <termios.h>
#include <unistd.h>

#include <Catalog.h>

#include "SyncService.h"

namespace {

// An option that was not given reads as empty text, the same as one given with an empty value.
std::string Setting(const CommandLine& line, const char* option) {
    auto it = line.settings.find(option);
    return it == line.settings.end() ? std::string() : it->second;
}

// The password typed by the user: without echo on a terminal, else the first line of input.
std::string ReadPassword(Console& console, const std::string& user) {
    // Echo is switched on the process's own standard input, so this is done only when the console
    // reads from std::cin itself.
    bool terminal = isatty(STDIN_FILENO) && &console.in == &std::cin;
    termios saved{};
    if (terminal) {
        console.err << BTranslateFormat("Password for %user%: ", {{"user", user}}) << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string password;
    std::getline(console.in, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The Enter that ended the password was not echoed, so the line is ended here.
        console.err << "\n";
    }
    // Input with CRLF line ends leaves a carriage return that getline keeps.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

// --timeout: whole seconds from 1 to a day; 0 when the value is none.
int TimeoutOf(const CommandLine& line) {
    std::string text = Setting(line, "--timeout");
    if (text.empty()) return kSyncSilenceSeconds;
    // Five digits are enough for 86400 and keep std::stoi within an int. "99999" passes here and
    // fails the range below; "-5" and "1.5" fail on their characters.
    if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    int seconds = std::stoi(text);
    return seconds <= 86400 ? seconds : 0;
}

bool BadTimeout(int seconds, Console& console) {
    if (seconds > 0) return false;
    console.err << "vindara: " << B_TRANSLATE("--timeout takes whole seconds, from 1 to 86400")
                << "\n";
    return true;
}

// acceptHint: how to trust the certificate a sync refused, with a %fingerprint%.
int Report(const SyncResult& r, Console& console, const char* acceptHint) {
    // The notice is told on success as well as on failure.
    if (!r.notice.empty()) console.err << "vindara: " << r.notice << "\n";
    if (r.ok) {
        console.out << r.message << "\n";
        return 0;
    }
    console.err << "vindara: " << r.message << "\n";
    if (r.error.kind == SyncError::Choose)
        console.err << B_TRANSLATE("Give the one to sync with as --addressbook NAME-OR-URL.")
                    << "\n";
    if (r.error.kind == SyncError::Untrusted)
        console.err << BTranslateFormat(acceptHint, {{"fingerprint", r.error.certificate}}) << "\n";
    return 1;
}

} // namespace

int RunSyncSetup(const CommandLine& line, Console& console) {
    SyncSetup setup;
    setup.book = line.operands[0];
    setup.server = line.operands[1];
    setup.user = line.operands[2];
    setup.passwordCommand = Setting(line, "--password-command");
    setup.certificate = Setting(line, "--accept-certificate");
    setup.addressBook = Setting(line, "--addressbook");
    setup.timeoutSeconds = TimeoutOf(line);
    if (BadTimeout(setup.timeoutSeconds, console)) return 2;
    if (setup.passwordCommand.empty()) setup.password = ReadPassword(console, setup.user);
    return Report(SetUpSync(setup), console,
                  B_TRANSLATE_MARK("To trust this certificate, run the same command with "
                                   "--accept-certificate %fingerprint%"));
}

int RunSync(const CommandLine& line, Console& console) {
    int timeout = TimeoutOf(line);
    if (BadTimeout(timeout, console)) return 2;
    // The hint names --sync-setup because --accept-certificate is read there and not by this
    // command.
    return Report(SyncBookFile(line.operands[0], {}, nullptr, timeout), console,
                  B_TRANSLATE_MARK("To trust this certificate, run --sync-setup again with "
                                   "--accept-certificate %fingerprint%"));
}
