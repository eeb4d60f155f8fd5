// The application object: finds the program folder, reads the settings, opens the main window,
// and carries out the document commands that file panels and the desktop send to it.
#pragma once

#include <Application.h>

class MainWindow;

class VindaraApp : public BApplication {
public:
    VindaraApp();
    void MessageReceived(BMessage* message) override;
    void RefsReceived(BMessage* message) override;

    MainWindow* mainWindow;

private:
    void SaveAs(BMessage* message);
    void Export(BMessage* message);
    void Import(BMessage* message);
    void LoadDocument(const entry_ref& ref);
};
