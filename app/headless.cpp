#include "headless.h"

#include <istream>
#include <ostream>

#include <Node.h>
#include <NodeInfo.h>
#include <OS.h>

#include "confloadsave.h"
#include "data.h"
#include "dial.h"
#include "dial_with.h"
#include "documents.h"
#include "file_io.h"
#include "identity.h"
#include "phone_uri.h"
#include "phonebook_file.h"
#include "settings.h"
#include "vcard_book.h"

namespace {

int Fail(Console& console, const std::string& what) {
    console.err << "vindara: " << what << "\n";
    return 1;
}

// Reads the phone book at path into book; false with why when it is no readable phone book.
// A save of it that was cut short and is mended on the way is told on the error stream.
bool ReadBook(Console& console, const std::string& path, Data& book, std::string& why) {
    if (!CheckOutsideFile(path.c_str(), kPhoneBookLimit, &why)) return false;
    if (!IsPhoneBook(path.c_str())) {
        why = "it is not a Vindara phone book";
        return false;
    }
    std::string notice;
    bool loaded = book.Load(path.c_str(), &why, &notice);
    for (char& c : notice)
        if (c == '\n') c = ' ';
    if (!notice.empty()) console.err << "vindara: " << notice << "\n";
    if (!loaded) {
        if (why.empty()) why = "it is not a valid Vindara phone book";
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

std::string Contacts(int n) {
    return std::to_string(n) + (n == 1 ? " contact" : " contacts");
}

} // namespace

int RunHelp(const CommandLine&, Console& console) {
    console.out << UsageText();
    return 0;
}

int RunVersion(const CommandLine&, Console& console) {
    console.out << "Vindara " << kAppVersion << "\n";
    return 0;
}

int RunVCardImport(const CommandLine& line, Console& console) {
    const std::string &in = line.operands[0], &bookPath = line.operands[1];
    Data& book = BookOfCommand();
    bool created = !PathExists(bookPath);
    std::string why;
    if (!created && !ReadBook(console, bookPath, book, why))
        return Fail(console, "cannot add to " + bookPath + ": " + why);
    VCardImport import;
    if (!ImportVCardFile(book, in.c_str(), import, why))
        return Fail(console, "cannot read " + in + ": " + why);
    if (!import.isVCard) return Fail(console, in + " is not a vCard file; nothing was written");
    if (import.cards == 0) {
        console.out << bookPath << ": no contacts in " << in << ".\n";
        return 0;
    }
    if (created || import.added > 0) {
        // Another program may have saved the book since it was read: its changes are merged.
        SaveReport saved;
        saved.outcome = SaveReport::Written;
        if (created && !book.Save(bookPath.c_str(), &saved.why)) saved.outcome = SaveReport::Failed;
        if (!created) saved = PhoneBookFile::SaveMerging(book);
        if (saved.outcome == SaveReport::NotABook)
            return Fail(console, "cannot add to " + bookPath +
                                     ": another program made it something that is not a Vindara "
                                     "phone book; nothing was written");
        if (saved.outcome == SaveReport::Failed)
            return Fail(console, "cannot write " + bookPath + ": " + saved.why + "; it is as it was");
        if (saved.merged)
            console.err << "vindara: " << bookPath
                        << " was changed by another program meanwhile; its changes were kept too\n";
        BNode node(bookPath.c_str());
        BNodeInfo(&node).SetType(kDocumentType);
    }
    console.out << bookPath << ": " << ImportSummary(import) << "\n";
    return 0;
}

int RunVCardExport(const CommandLine& line, Console& console) {
    const std::string &bookPath = line.operands[0], &out = line.operands[1];
    auto version = line.settings.find("--vcard-version");
    bool four = version != line.settings.end() && version->second == "4.0";
    Data& book = BookOfCommand();
    std::string why;
    if (!ReadBook(console, bookPath, book, why))
        return Fail(console, "cannot read " + bookPath + ": " + why);
    if (!ExportVCards(book, {}, out.c_str(), four ? vcard::Version::V4 : vcard::Version::V3))
        return Fail(console, "cannot write " + out + "; it is as it was");
    console.out << "Exported " << Contacts(book.count) << " to " << out << " as vCard "
                << (four ? "4.0" : "3.0") << ".\n";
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
        console.out << "Handed " << TelUriOf(number) << " to " << handler.name << ".\n";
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
        console.out << text.substr(0, text.find('\n')) << " - take the phone and press Enter"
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
        return Fail(console, "cannot start dialing");
    }
    status_t dialled = B_ERROR;
    resume_thread(thread);
    // Dial owns args and told why it failed.
    if (wait_for_thread(thread, &dialled) != B_OK || dialled != B_OK) return 1;
    console.out << "Dialled " << DigitsOf(number) << " on " << port << " and hung up.\n";
    return asked ? 0 : 1;
}
