// The command line: the words the desktop or a shell starts the program with, the program's
// name first. Every word after it names a document, relative to the current folder, that the
// running program opens (a phone book replaces the store, anything else is refused).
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

#include <QCoreApplication>
#include <QTimer>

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
    // Relative words name files of the document folder; the fuzzer's own folder comes back
    // after, since it reads its corpus from there.
    static const std::string fuzzerFolder = std::filesystem::current_path().string();
    if (chdir(fuzzing::DocumentFolder().c_str()) != 0) abort();
    BApplication::SetCommandLineForTesting(words);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    be_app->Run();
    BApplication::SetCommandLineForTesting({});
    fuzzing::Settle();
    if (chdir(fuzzerFolder.c_str()) != 0) abort();
    fuzzing::CheckProgram();
    return 0;
}
