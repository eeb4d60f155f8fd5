#include "headless.h"

#include <functional>
#include <istream>
#include <ostream>

#include <Catalog.h>
#include <OS.h>

#include "confloadsave.h"
#include "csv_book.h"
#include "data.h"
#include "dial.h"
#include "dial_with.h"
#include "documents.h"
#include "file_names.h"
#include "outside_file.h"
#include "identity.h"
#include "phone_uri.h"
#include "phonebook_file.h"
#include "settings.h"
#include "translate.h"
#include "vcard_book.h"

namespace {

int Fail(Console& console, const std::string& what) {
    console.err << "vindara: " << what << "\n";
    return 1;
}

std::string CannotRead(const std::string& file, const std::string& why) {
    return BTranslateFormat("cannot read %file%: %why%", {{"file", file}, {"why", why}});
}

std::string CannotWrite(const std::string& file) {
    return BTranslateFormat("cannot write %file%; it is as it was", {{"file", file}});
}

// Reads the phone book at path into book; false with why when it is no readable phone book.
// A save of it that was cut short and is mended on the way is told on the error stream.
bool ReadBook(Console& console, const std::string& path, Data& book, std::string& why) {
    if (!CheckOutsideFile(path.c_str(), kPhoneBookLimit, &why)) return false;
    if (!IsPhoneBook(path.c_str())) {
        why = B_TRANSLATE("it is not a Vindara phone book");
        return false;
    }
    std::string notice;
    bool loaded = book.Load(path.c_str(), &why, &notice);
    for (char& c : notice)
        if (c == '\n') c = ' ';
    if (!notice.empty()) console.err << "vindara: " << notice << "\n";
    if (!loaded) {
        if (why.empty()) why = B_TRANSLATE("it is not a valid Vindara phone book");
        return false;
    }
    return true;
}

// The phone book of a command, which runs once per process: its records go with the process,
// since freeing a hundred thousand of them one by one takes a tenth of an import's time. The
// reference keeps them reachable, as memory a process holds to its end.
Data& BookOfCommand() {
    static Data& book = *new Data;
    return book;
}

// Adds the contacts that add puts into the phone book at bookPath and saves it (made when
// missing) once it gained a contact; add returns false with why when its file cannot be used,
// and gives the line that says what it added.
int AddToBook(Console& console, const std::string& bookPath,
              const std::function<bool(Data& book, int& added, std::string& summary,
                                       std::string& why)>& add) {
    Data& book = BookOfCommand();
    bool created = !PathExists(bookPath);
    std::string why, summary;
    if (!created && !ReadBook(console, bookPath, book, why))
        return Fail(console, BTranslateFormat("cannot add to %book%: %why%",
                                              {{"book", bookPath}, {"why", why}}));
    int added = 0;
    if (!add(book, added, summary, why)) return Fail(console, why);
    if (added > 0) {
        // Another program may have saved the book since it was read: its changes are merged.
        SaveReport saved;
        saved.outcome = SaveReport::Written;
        if (created && !book.Save(bookPath.c_str(), &saved.why)) saved.outcome = SaveReport::Failed;
        if (!created) saved = PhoneBookFile::SaveMerging(book);
        if (saved.outcome == SaveReport::NotABook)
            return Fail(console, BTranslateFormat("cannot add to %book%: another program made it "
                                                  "something that is not a Vindara phone book; "
                                                  "nothing was written",
                                                  {{"book", bookPath}}));
        if (saved.outcome == SaveReport::Failed)
            return Fail(console, BTranslateFormat("cannot write %file%: %why%; it is as it was",
                                                  {{"file", bookPath}, {"why", saved.why}}));
        if (saved.merged)
            console.err << "vindara: "
                        << BTranslateFormat("%book% was changed by another program meanwhile; its "
                                            "changes were kept too",
                                            {{"book", bookPath}})
                        << "\n";
        MarkAsPhoneBook(bookPath);
    }
    console.out << bookPath << ": " << summary << "\n";
    return 0;
}

} // namespace

int RunHelp(const CommandLine&, Console& console) {
    console.out << UsageText();
    return 0;
}

int RunVersion(const CommandLine&, Console& console) {
    console.out << B_NOT_TRANSLATED("Vindara ") << kAppVersion << "\n";
    return 0;
}

int RunVCardImport(const CommandLine& line, Console& console) {
    const std::string& in = line.operands[0];
    return AddToBook(console, line.operands[1],
                     [&](Data& book, int& added, std::string& summary, std::string& why) {
                         VCardImport import;
                         if (!ImportVCardFile(book, in.c_str(), import, why)) {
                             why = CannotRead(in, why);
                             return false;
                         }
                         if (!import.isVCard) {
                             why = BTranslateFormat(
                                 "%file% is not a vCard file; nothing was written", {{"file", in}});
                             return false;
                         }
                         added = import.added;
                         summary = import.cards == 0
                                       ? BTranslateFormat("no contacts in %file%.", {{"file", in}})
                                       : ImportSummary(import);
                         return true;
                     });
}

int RunCsvImport(const CommandLine& line, Console& console) {
    const std::string& in = line.operands[0];
    return AddToBook(console, line.operands[1],
                     [&](Data& book, int& added, std::string& summary, std::string& why) {
                         CsvImport import;
                         if (!ImportCsvFile(book, in.c_str(), import, why)) {
                             why = CannotRead(in, why);
                             return false;
                         }
                         if (!import.isTable) {
                             why = BTranslateFormat(
                                 "%file% names no column of a contact (such as Name or Phone); "
                                 "nothing was written",
                                 {{"file", in}});
                             return false;
                         }
                         added = import.added;
                         summary = CsvImportSummary(import);
                         return true;
                     });
}

int RunVCardExport(const CommandLine& line, Console& console) {
    const std::string &bookPath = line.operands[0], &out = line.operands[1];
    auto version = line.settings.find("--vcard-version");
    bool four = version != line.settings.end() && version->second == "4.0";
    Data& book = BookOfCommand();
    std::string why;
    if (!ReadBook(console, bookPath, book, why)) return Fail(console, CannotRead(bookPath, why));
    if (!ExportVCards(book, {}, out.c_str(), four ? vcard::Version::V4 : vcard::Version::V3))
        return Fail(console, CannotWrite(out));
    console.out << TranslateCount(book.count,
                                  "Exported %count% contact to %file% as vCard %version%.",
                                  "Exported %count% contacts to %file% as vCard %version%.",
                                  {{"file", out}, {"version", four ? "4.0" : "3.0"}})
                << "\n";
    return 0;
}

int RunCsvExport(const CommandLine& line, Console& console) {
    const std::string &bookPath = line.operands[0], &out = line.operands[1];
    Data book;
    std::string why;
    if (!ReadBook(console, bookPath, book, why)) return Fail(console, CannotRead(bookPath, why));
    if (!ExportCsv(book, {}, out.c_str())) return Fail(console, CannotWrite(out));
    console.out << TranslateCount(book.count, "Exported %count% contact to %file% as CSV.",
                                  "Exported %count% contacts to %file% as CSV.", {{"file", out}})
                << "\n";
    return 0;
}

int RunDial(const CommandLine& line, Console& console) {
    std::string number = NumberOfPhoneUri(line.operands[0]);
    LoadSettings();
    BRoster::LinkHandler handler =
        HandlerToDial(TelHandlers(), DialWith.String(), PortToDial(COM.String()));
    if (!handler.id.empty()) { // another program dials, as the Dial menu chose
        auto tell = [&](const std::string& text) { console.err << "vindara: " << text << "\n"; };
        if (DialWithProgram(number, handler, tell) != B_OK) return 1;
        console.out << BTranslateFormat("Handed %link% to %program%.",
                                        {{"link", TelUriOf(number)}, {"program", handler.name}})
                    << "\n";
        return 0;
    }
    auto* args = new DialArgs{number, PortToDial(COM.String()), "", true, nullptr};
    std::string port = args->port;
    std::string composing = ComposingText(number, "", true);
    bool asked = false;
    args->tell = [&](const std::string& text) {
        if (text != composing) {
            console.err << "vindara: " << text << "\n";
            return;
        }
        asked = true;
        console.out << BTranslateFormat("%number% - take the phone and press Enter",
                                        {{"number", text.substr(0, text.find('\n'))}})
                    << std::flush;
        std::string answer;
        std::getline(console.in, answer);
        console.out << "\n";
    };
    // On a thread of the program's own, as the window dials: the serial port needs one that
    // Qt runs (the command has no application object on this one).
    thread_id thread = spawn_thread(Dial, "dial", B_NORMAL_PRIORITY, args);
    if (thread < 0) {
        delete args;
        return Fail(console, B_TRANSLATE("cannot start dialing"));
    }
    status_t dialled = B_ERROR;
    resume_thread(thread);
    // Dial owns args and told why it failed.
    if (wait_for_thread(thread, &dialled) != B_OK || dialled != B_OK) return 1;
    console.out << BTranslateFormat("Dialled %number% on %port% and hung up.",
                                    {{"number", DigitsOf(number)}, {"port", port}})
                << "\n";
    return asked ? 0 : 1;
}
