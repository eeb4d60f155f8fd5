// The command line: the words the desktop or a shell starts the program with, the program's
// name first. The program's parser sorts them into a command, its operands and settings, or
// documents and tel: or callto: links for the window (their numbers are read here, not
// dialled); the window then opens each document, relative to the
// current folder (a phone book replaces the store, anything else is refused). Commands are
// parsed but not run here: they write files and dial where their words say.
//
// Input: the words, each ended by a zero byte (a command line cannot hold one). The seeds
// name the files of support/Documents.h.
#include "data.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <Application.h>

#include "Documents.h"
#include "Program.h"
#include "commandline.h"
#include "phone_uri.h"

#include <QCoreApplication>
#include <QTimer>
#include <TestingHooks.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Program();
    fuzzing::ResetProgram();
    std::vector<std::string> words{""};
    for (size_t i = 0; i < size; i++) {
        if (data[i] == '\0')
            words.emplace_back();
        else
            words.back() += char(data[i]);
    }
    if (words.back().empty()) words.pop_back();
    if (words.empty()) return 0;

    // Run starts the event loop after posting what the command line asks for; the loop ends
    // as soon as it has started, and what is left of the messages is handled here.
    CommandLine line = ParseCommandLine(std::vector<std::string>(words.begin() + 1, words.end()));
    if (!line.error.empty() && (line.command || !line.documents.empty())) abort();
    // At most one document a word (a file:// word names its file).
    if (line.documents.size() + line.links.size() + line.operands.size() > words.size() - 1)
        abort();
    // Links are what the window would dial: their numbers hold no more digits than they do.
    for (const std::string& link : line.links) {
        if (!IsPhoneUri(link)) abort();
        if (DigitsOf(NumberOfPhoneUri(link)).size() > link.size()) abort();
    }
    if (line.command || !line.error.empty()) return 0;

    // Relative words name files of the document folder; the fuzzer's own folder comes back
    // after, since it reads its corpus from there.
    static const std::string fuzzerFolder = std::filesystem::current_path().string();
    if (chdir(fuzzing::DocumentFolder().c_str()) != 0) abort();
    BApplication::SetDocuments(line.documents);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    be_app->Run();
    SetCommandLineForTesting({});
    fuzzing::Settle();
    if (chdir(fuzzerFolder.c_str()) != 0) abort();
    fuzzing::CheckProgram();
    return 0;
}
