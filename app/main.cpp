// Vindara: a phone book for the desktop. A command on the command line runs without any window;
// otherwise the window opens with the documents given, and dials the tel: and callto: links
// given (or hands them to the copy already running, which then dials them).
#include <iostream>

#include <Catalog.h>
#include <Message.h>

#include "MainWindow.h"
#include "commandline.h"
#include "commands.h"
#include "confloadsave.h"
#include "identity.h"
#include "translate.h"
#include "vindara.h"

namespace {

BMessage DialMessage(const std::string& link) {
    BMessage dial(MSG_DIAL_NUMBER);
    dial.AddString("number", link.c_str());
    return dial;
}

// True when a running copy took every link.
bool HandedToRunningCopy(const std::vector<std::string>& links) {
    if (!BApplication::SendToRunningCopy(kAppSignature, DialMessage(links[0]))) return false;
    for (size_t i = 1; i < links.size(); i++)
        BApplication::SendToRunningCopy(kAppSignature, DialMessage(links[i]));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The texts of data/ and sync/ are translated as the platform translates the others.
    SetTranslator([](const char* text) { return BTranslate(text); });
    CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.command || !line.error.empty()) {
        Console console{std::cin, std::cout, std::cerr};
        return RunCommand(line, console);
    }
    if (!line.links.empty() && line.documents.empty() && HandedToRunningCopy(line.links)) return 0;
    BApplication::SetDocuments(line.documents);
    VindaraApp* app = new VindaraApp();
    for (const std::string& link : line.links) {
        BMessage dial = DialMessage(link);
        app->mainWindow->PostMessage(&dial);
    }
    app->Run();
    ConfSave();
    delete app;
    return 0;
}
