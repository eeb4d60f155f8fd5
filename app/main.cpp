// Vindara: a phone book for the desktop. A command on the command line runs without any window;
// otherwise the window opens with the documents given.
#include <iostream>

#include "commandline.h"
#include "confloadsave.h"
#include "vindara.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.command || !line.error.empty()) {
        Console console{std::cin, std::cout, std::cerr};
        return RunCommand(line, console);
    }
    BApplication::SetDocuments(line.documents);
    VindaraApp* app = new VindaraApp();
    app->Run();
    ConfSave();
    delete app;
    return 0;
}
