/*
 * Turns the words of the command line into a CommandLine and runs the command found in it. Two
 * tables drive this: ParseCommandLine looks option words up in them, and UsageText prints their
 * rows as help. A parse that fails gives back an error text alone. RunCommand then either prints
 * that text or calls the function stored in the command's table row, which can read its operands
 * and settings from the same CommandLine.
 */
#include "commandline.h"

#include <algorithm>
#include <ostream>

#include <Catalog.h>

#include "ascii.h"
#include "headless.h"
#include "phone_uri.h"
#include "sync_commands.h"

namespace {

// The operands text is printed by --help and also counted by OperandCount, so its names must be
// parted by single spaces and match what the run function indexes. CommandLine keeps a pointer to
// a row, which stays valid because the table lives as long as the program.
const CommandSpec kCommands[] = {
    {"--help", "", B_TRANSLATE_MARK("show this help and end"), RunHelp},
    {"--version", "", B_TRANSLATE_MARK("show the version and end"), RunVersion},
    {"--vcard-import", B_NOT_TRANSLATED("IN.vcf BOOK.pbk"),
     B_TRANSLATE_MARK("add the contacts of IN to BOOK (created when missing)"), RunVCardImport},
    {"--vcard-export", B_NOT_TRANSLATED("BOOK.pbk OUT.vcf"),
     B_TRANSLATE_MARK("write every contact of BOOK to OUT as vCards"), RunVCardExport},
    {"--csv-import", B_NOT_TRANSLATED("IN.csv BOOK.pbk"),
     B_TRANSLATE_MARK("add the contacts of the spreadsheet IN to BOOK (created when missing)"),
     RunCsvImport},
    {"--csv-export", B_NOT_TRANSLATED("BOOK.pbk OUT.csv"),
     B_TRANSLATE_MARK("write every contact of BOOK to OUT as a spreadsheet"), RunCsvExport},
    {"--dial", "NUMBER",
     B_TRANSLATE_MARK("dial NUMBER as the Dial menu chose, as a tel: link does"), RunDial},
    {"--sync-setup", B_NOT_TRANSLATED("BOOK.pbk URL USER"),
     B_TRANSLATE_MARK("set BOOK up to sync with the CardDAV server or address book at URL (asks "
                      "for the password, kept in the keyring)"),
     RunSyncSetup},
    {"--sync", "BOOK.pbk", B_TRANSLATE_MARK("sync BOOK with its CardDAV address book"), RunSync},
};

// Options that change a command; each takes one value.
struct SettingSpec {
    const char* option;
    const char* value;                // the value's name for --help
    std::vector<std::string> allowed; // empty: any value
    const char* help;
};

const SettingSpec kSettings[] = {
    {"--vcard-version",
     "VERSION",
     {"3.0", "4.0"},
     B_TRANSLATE_MARK("vCard version that --vcard-export writes (3.0)")},
    {"--password-command",
     "CMD",
     {},
     B_TRANSLATE_MARK("--sync-setup: the password is what CMD prints (never stored)")},
    {"--accept-certificate",
     "SHA256",
     {},
     B_TRANSLATE_MARK("--sync-setup: trust the server certificate of that fingerprint")},
    {"--addressbook",
     "NAME-OR-URL",
     {},
     B_TRANSLATE_MARK(
         "--sync-setup: the address book to sync with, when the server offers several")},
    {"--timeout",
     "SECONDS",
     {},
     B_TRANSLATE_MARK(
         "--sync, --sync-setup: how long the server may stay silent before giving up (60)")},
};

// Counts the spaces and adds one: "BOOK.pbk URL USER" has two spaces and gives 3, while an empty
// text gives 0.
size_t OperandCount(const CommandSpec& c) {
    std::string_view names = c.operands;
    return names.empty() ? 0 : size_t(std::count(names.begin(), names.end(), ' ')) + 1;
}

const CommandSpec* FindCommand(const std::string& word) {
    for (const CommandSpec& c : kCommands)
        if (word == c.option) return &c;
    return nullptr;
}

const SettingSpec* FindSetting(const std::string& word) {
    for (const SettingSpec& s : kSettings)
        if (word == s.option) return &s;
    return nullptr;
}

// A local file given as a URL (as desktops may hand documents over, "file:///home/a%20b.pbk"):
// its path, percent escapes decoded as bytes. Any other word stays as it is.
std::string DocumentPath(const std::string& word) {
    std::string rest;
    if (word.rfind("file:///", 0) == 0)
        rest = word.substr(7);
    else if (word.rfind("file://localhost/", 0) == 0)
        rest = word.substr(16);
    else
        return word;
    return PercentDecoded(rest);
}

// Starts from a fresh CommandLine, so nothing parsed before the bad word reaches the caller along
// with the error.
CommandLine Refused(std::string why) {
    CommandLine line;
    line.error = std::move(why);
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); i++) {
        const std::string& word = words[i];
        // A lone "-" or a word such as "-x" counts as a file too, since options start with two
        // dashes. After "--" even a tel: word is a document.
        if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            if (!optionsEnded && IsPhoneUri(word))
                line.links.push_back(word);
            else
                line.documents.push_back(DocumentPath(word));
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
        } else if (const SettingSpec* s = FindSetting(word)) {
            if (i + 1 == words.size())
                return Refused(BTranslateFormat("%option% needs a %value%",
                                                {{"option", word}, {"value", s->value}}));
            // The next word is taken whatever it looks like, so "--timeout --sync" makes "--sync"
            // the value. Stepping i here keeps the loop from reading it again as a word of its
            // own. When an option is repeated, the last value stays.
            const std::string& value = words[++i];
            if (!s->allowed.empty() &&
                std::find(s->allowed.begin(), s->allowed.end(), value) == s->allowed.end())
                return Refused(BTranslateFormat("%option% does not take \"%value%\"",
                                                {{"option", word}, {"value", value}}));
            line.settings[s->option] = value;
        } else if (const CommandSpec* c = FindCommand(word)) {
            if (line.command)
                return Refused(
                    BTranslateFormat("%option% cannot come with %other%",
                                     {{"option", word}, {"other", line.command->option}}));
            size_t n = OperandCount(*c);
            // Words left after this one: for "--sync-setup BOOK.pbk URL" that is 3 - 0 - 1 = 2,
            // less than the 3 needed, so it is refused. The run functions index their operands
            // without a check of their own and rely on this.
            if (words.size() - i - 1 < n)
                return Refused(BTranslateFormat("%option% needs %operands%",
                                                {{"option", word}, {"operands", c->operands}}));
            line.command = c;
            // Operands are copied as typed: they do not pass through DocumentPath, and a leading
            // "--" does not make them options.
            line.operands.assign(words.begin() + i + 1, words.begin() + i + 1 + n);
            i += n;
        } else {
            return Refused(BTranslateFormat("unknown option %option%", {{"option", word}}));
        }
    }
    // Checked only after the loop because files and settings may stand before the command.
    if (line.command && (!line.documents.empty() || !line.links.empty()))
        return Refused(BTranslateFormat("%option% takes no further files",
                                        {{"option", line.command->option}}));
    if (!line.command && !line.settings.empty())
        return Refused(BTranslateFormat("%option% goes with a command",
                                        {{"option", line.settings.begin()->first}}));
    return line;
}

std::string UsageText() {
    std::string text =
        B_TRANSLATE("Usage: vindara [FILE.pbk | FILE.vcf | tel:NUMBER | callto:NUMBER]...\n"
                    "       vindara COMMAND\n\n"
                    "Opens the first phone book given (or an empty one) in a window and each "
                    "further one in a window of its own,\nimports the vCard files given and "
                    "dials tel: and callto: links there.\nA command runs without any window "
                    "and ends:\n");
    // Pads the indented left part to 36 characters so the help texts line up; a longer one is kept
    // whole and just pushes its help to the right.
    auto row = [&](std::string left, const char* help) {
        left = "  " + left;
        if (left.size() < 36) left.resize(36, ' ');
        text += left + " " + B_TRANSLATE_NOCOLLECT(help) + "\n";
    };
    for (const CommandSpec& c : kCommands)
        row(std::string(c.option) + (*c.operands ? " " : "") + c.operands, c.help);
    text += B_TRANSLATE("Options of commands:\n");
    for (const SettingSpec& s : kSettings)
        row(std::string(s.option) + " " + s.value, s.help);
    text += B_TRANSLATE("\"--\" ends the options: every word after it is a file.\n");
    return text;
}

int RunCommand(const CommandLine& line, Console& console) {
    if (!line.error.empty()) {
        console.err << "vindara: " << line.error << "\n"
                    << B_TRANSLATE("Try \"vindara --help\".") << "\n";
        return 2;
    }
    if (!line.command) return 0;
    return line.command->run(line, console);
}
