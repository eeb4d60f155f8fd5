// The application object: finds the program folder, reads the settings, opens the main window
// and hands it the documents the desktop gives; keeps the recovery copy.
#pragma once

#include <Application.h>
#include <Rect.h>

class MainWindow;

// The main window sits a sixth of the screen's width and height in from its top-left corner.
BRect MainWindowFrame(BRect screen);

class VindaraApp : public BApplication {
public:
    VindaraApp();
    ~VindaraApp() override;
    void MessageReceived(BMessage* message) override;
    // The documents the desktop or the command line gives go to the main window (BookFiles).
    void RefsReceived(BMessage* message) override;
    // A logout, a kill or Ctrl+C: unsaved work goes into the recovery copy, then the program
    // ends as a quit does, without a question (main writes the settings).
    void QuitOnSignal(int signal) override;

    MainWindow* mainWindow;
};
