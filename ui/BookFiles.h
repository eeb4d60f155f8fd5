// The phone book's files, in one room: New, Save, and the file panels of File (Load, Save As,
// Import and Export of DOS phone books, vCard and CSV files) with their answers, the documents
// the program is given (the desktop's, the command line's) and the files dropped on the
// window. The main window owns it and hands it its messages; the panels answer the window, and
// the application hands it the documents.
// Every change of the book it makes goes through BookChange.
#pragma once

#include <cstdint>
#include <string>

class BMessage;
class BWindow;
class MainView;

class BookFiles {
public:
    // window: the main window, which the panels answer; view: its rows (the selection).
    BookFiles(BWindow* window, MainView* view);
    BookFiles(const BookFiles&) = delete;
    BookFiles& operator=(const BookFiles&) = delete;

    // Handles the file messages of the main window; false for any other.
    bool MessageReceived(BMessage* message);

    // Saves to the phone book's file; without one, or when that fails, asks where (Save As).
    bool Save();
    // Before a phone book replaces the one in the store: while there are unsaved changes, asks
    // as New does (Cancel / Save / Don't save). True when the book may be replaced: it was
    // saved, or the person chose not to; a book without a file opens Save As and stays.
    bool MayReplaceUnsaved();
    // Before the program ends: the same question, with "Save and Exit".
    bool MayQuit();
    // The documents the desktop or the command line gives (the application's "refs"): the
    // first phone book opens here, each further one in a copy of the program of its own; the
    // vCard files are imported, with one notice.
    void OpenDocuments(BMessage* message);

private:
    bool MayDrop(const char* question, const char* saveLabel);
    void New();
    void ShowPanel(uint32_t what);
    void ShowContactExportPanel(uint32_t what);
    void SaveAs(BMessage* answer);
    void Load(const std::string& path);
    void ImportDos(const std::string& path);
    void ExportDos(BMessage* answer);
    void ImportVCards(BMessage* answer);
    void ExportContacts(BMessage* answer); // as vCards or CSV
    // People files and phone books dropped on the window.
    void DropFiles(BMessage* message);

    BWindow* window;
    MainView* view;
};
