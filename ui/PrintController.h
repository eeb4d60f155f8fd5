// Printing the phone book and exporting it as PDF, from the main window: the desktop's print
// dialog or the save panel, the thread the pages are drawn on, a progress window with Cancel,
// and a notice when it fails. The thread works on a copy of the contacts, so the window goes
// on while a million contacts are drawn.
#pragma once

#include <memory>

class BLooper;
class BMessage;
class BMessageRunner;
class MainWindow;
struct PrintJobRun;

class PrintController {
public:
    explicit PrintController(MainWindow* window);
    ~PrintController();
    PrintController(const PrintController&) = delete;
    PrintController& operator=(const PrintController&) = delete;

    // Handles the print messages of the main window; false for any other.
    bool MessageReceived(BMessage* message);

    // Whether notes are printed under their contacts (Print Notes in the File menu).
    bool PrintsNotes() const { return notes; }

private:
    void Print();
    void ShowPdfPanel();
    void ExportPdf(BMessage* answer);
    void Start(std::shared_ptr<PrintJobRun> run);
    void Look(); // how far the pages are, and whether the thread ended
    bool Busy() const;
    void MarkNotesItem();

    MainWindow* target;
    std::shared_ptr<PrintJobRun> run;
    std::unique_ptr<BMessageRunner> looks;
    bool notes = false;
};
