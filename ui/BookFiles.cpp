#include "BookFiles.h"

#include <memory>
#include <vector>

#include <Alert.h>
#include <AppDefs.h>
#include <Catalog.h>
#include <Entry.h>
#include <FilePanel.h>
#include <Message.h>
#include <Node.h>
#include <Roster.h>
#include <Window.h>

#include "BookChange.h"
#include "MainView.h"
#include "MyColumnListView.h"
#include "PeopleImport.h"
#include "Recovery.h"
#include "alerts.h"
#include "commands.h"
#include "confloadsave.h"
#include "csv_documents.h"
#include "data.h"
#include "documents.h"
#include "dos_beos.h"
#include "identity.h"
#include "path_text.h"
#include "phonebook_file.h"
#include "recent_books.h"
#include "vcard_documents.h"

namespace {

const char* kNewQuestion =
    B_TRANSLATE_MARK("You didn't saved anything !!\nAre you sure you want to continue ?");
const char* kQuitQuestion =
    B_TRANSLATE_MARK("You didn't saved anything !!\nAre you sure you want to quit ?");
const char* kNotAnImport =
    B_TRANSLATE_MARK("The file you tried to imports is not\na valid Vindara File :(((");

// The answers of the two unsaved-changes questions.
enum UnsavedAnswer { kCancel = 0, kSave = 1, kDontSave = 2 };

// Both questions about unsaved changes: "Cancel" first, set apart, and pressed by Escape. Enter
// presses the button that keeps the work ("Save"), never "Don't save".
UnsavedAnswer AskAboutUnsaved(const char* question, const char* saveLabel) {
    BAlert* alert =
        new BAlert("", question, B_TRANSLATE("Cancel"), saveLabel, B_TRANSLATE("Don't save"),
                   B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
    alert->SetShortcut(0, B_ESCAPE);
    alert->SetDefaultButton(1);
    switch (alert->Go()) {
    case 1:
        return kSave;
    case 2:
        return kDontSave;
    default:
        return kCancel;
    }
}

// The path a save panel chose: its folder followed by the typed name; "" when it is no answer.
std::string ChosenPath(BMessage* message) {
    entry_ref directory;
    const char* name = nullptr;
    if (message->FindRef("directory", &directory) != B_OK ||
        message->FindString("name", &name) != B_OK)
        return "";
    return PathOf(directory) + "/" + name;
}

// The files an open panel chose.
std::vector<std::string> ChosenFiles(BMessage* message) {
    std::vector<std::string> paths;
    entry_ref ref;
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++)
        paths.push_back(PathOf(ref));
    return paths;
}

// A panel's answer (the files or the place chosen), not the menu's command that opens it.
bool IsAnswer(BMessage* message) {
    entry_ref ref;
    return message->FindRef("refs", &ref) == B_OK || message->FindRef("directory", &ref) == B_OK;
}

} // namespace

BookFiles::BookFiles(BWindow* window, MainView* view) : window(window), view(view) {}

bool BookFiles::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_NEW:
        New();
        return true;
    case MSG_SAVE:
        Save();
        return true;
    case MSG_SAVE_AS:
        ShowPanel(message->what);
        return true;
    case B_SAVE_REQUESTED:
        SaveAs(message);
        return true;
    case MSG_LOAD:
    case MSG_IMPORT:
    case MSG_EXPORT:
    case MSG_VCARD_IMPORT:
    case MSG_CSV_IMPORT:
        if (!IsAnswer(message)) {
            ShowPanel(message->what);
        } else if (message->what == MSG_EXPORT) {
            ExportDos(message);
        } else if (message->what == MSG_VCARD_IMPORT) {
            std::vector<std::string> paths = ChosenFiles(message);
            if (!paths.empty()) ImportVCardFiles(paths);
        } else {
            std::vector<std::string> paths = ChosenFiles(message);
            if (paths.empty()) return true;
            if (message->what == MSG_LOAD) Load(paths[0]);
            if (message->what == MSG_IMPORT) ImportDos(paths[0]);
            if (message->what == MSG_CSV_IMPORT) ImportCsvDocument(paths[0]);
        }
        return true;
    case MSG_VCARD_EXPORT:
    case MSG_CSV_EXPORT:
        if (IsAnswer(message))
            ExportContacts(message);
        else
            ShowContactExportPanel(message->what);
        return true;
    case B_SIMPLE_DATA:
        DropFiles(message);
        return true;
    default:
        return false;
    }
}

bool BookFiles::MayDrop(const char* question, const char* saveLabel) {
    if (Saved) return true;
    switch (AskAboutUnsaved(question, saveLabel)) {
    case kSave:
        return Save();
    case kDontSave:
        Recovery::Forget(); // a deliberate choice: the work is not kept either
        return true;
    default:
        return false;
    }
}

bool BookFiles::MayReplaceUnsaved() {
    return MayDrop(B_TRANSLATE_NOCOLLECT(kNewQuestion), B_TRANSLATE("Save"));
}

bool BookFiles::MayQuit() {
    return MayDrop(B_TRANSLATE_NOCOLLECT(kQuitQuestion), B_TRANSLATE("Save and Exit"));
}

void BookFiles::New() {
    if (!MayReplaceUnsaved()) return;
    database->New();
    BookChange::Replaced(true);
}

bool BookFiles::Save() {
    if (database->path.empty()) {
        window->PostMessage(MSG_SAVE_AS);
        return false;
    }
    bool merged = false;
    SaveAnswer answer = SaveToOwnFile(&merged);
    if (merged) view->Refresh();
    if (answer == SaveAnswer::SaveElsewhere) window->PostMessage(MSG_SAVE_AS);
    return answer == SaveAnswer::Saved;
}

// Each panel answers the window and deletes itself once it is answered. Each says what it is
// for; phone book panels show phone books first, and a name saved without an extension gets
// ".pbk".
void BookFiles::ShowPanel(uint32 what) {
    bool opens =
        what == MSG_LOAD || what == MSG_IMPORT || what == MSG_VCARD_IMPORT || what == MSG_CSV_IMPORT;
    bool phoneBook = what == MSG_LOAD || what == MSG_SAVE_AS;
    BMessage message(what);
    // Save As uses the panel's own B_SAVE_REQUESTED.
    const BMessage* panelMessage = what == MSG_SAVE_AS ? nullptr : &message;
    // A phone book's panel opens in the book's own folder, where a copy of it most likely goes.
    std::unique_ptr<entry_ref> folder;
    if (phoneBook && !database->path.empty())
        folder = std::make_unique<entry_ref>(FolderOf(database->path).c_str());
    BFilePanel* panel = new BFilePanel(opens ? B_OPEN_PANEL : B_SAVE_PANEL, window, folder.get(),
                                       0, true, panelMessage, nullptr, false, true);
    panel->SetTitle(what == MSG_LOAD      ? B_TRANSLATE("Load phone book")
                    : what == MSG_SAVE_AS ? B_TRANSLATE("Save phone book as")
                    : what == MSG_IMPORT  ? B_TRANSLATE("Import DOS phone book")
                    : what == MSG_EXPORT  ? B_TRANSLATE("Export DOS phone book")
                    : what == MSG_CSV_IMPORT ? B_TRANSLATE("Import a CSV file")
                                             : B_TRANSLATE("Import vCard files"));
    if (what == MSG_VCARD_IMPORT)
        panel->SetFileType(B_TRANSLATE("vCard files"), ".vcf", "text/vcard");
    if (what == MSG_CSV_IMPORT) panel->SetFileType(B_TRANSLATE("CSV files"), ".csv", "text/csv");
    if (phoneBook) panel->SetFileType(B_TRANSLATE("Phone books"), ".pbk", kDocumentType);
    panel->Show();
}

// Exports every contact, or the selected ones when several rows are selected, as vCards or CSV;
// the panel's message carries their store indexes as they are now.
void BookFiles::ShowContactExportPanel(uint32 what) {
    BMessage message(what);
    bool csv = what == MSG_CSV_EXPORT;
    std::vector<int32> chosen = view->List()->SelectedIndexes();
    if (chosen.size() > 1)
        for (int32 index : chosen)
            message.AddInt32("index", index);
    BFilePanel* panel =
        new BFilePanel(B_SAVE_PANEL, window, nullptr, 0, false, &message, nullptr, false, true);
    if (csv) {
        panel->SetTitle(chosen.size() > 1 ? B_TRANSLATE("Export the selected contacts as CSV")
                                          : B_TRANSLATE("Export every contact as CSV"));
        panel->SetFileType(B_TRANSLATE("CSV files"), ".csv", "text/csv");
    } else {
        panel->SetTitle(chosen.size() > 1 ? B_TRANSLATE("Export the selected contacts as vCards")
                                          : B_TRANSLATE("Export every contact as vCards"));
        panel->SetFileType(B_TRANSLATE("vCard files"), ".vcf", "text/vcard");
    }
    panel->Show();
}

void BookFiles::SaveAs(BMessage* answer) {
    std::string path = ChosenPath(answer);
    if (path.empty()) return;
    std::string why;
    if (!database->Save(path.c_str(), &why)) {
        ShowInfoAlert(CouldNotSave(path, why).c_str()); // the book keeps its own file
        return;
    }
    BookChange::Written();
    MarkAsPhoneBook(path, SkinPath.String());
    RememberRecentBook(path);
}

void BookFiles::Load(const std::string& path) {
    if (!IsReadable(path)) {
        ForgetRecentBook(path); // a recent book that went is offered no more
        return;
    }
    if (!IsPhoneBook(path.c_str())) {
        ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kNotAPhoneBook));
        return;
    }
    if (MayReplaceUnsaved()) LoadPhoneBook(path.c_str());
}

// The DOS file's bytes, without their CRs, become the book; it has no file of its own yet, so
// a plain Save asks where.
void BookFiles::ImportDos(const std::string& path) {
    std::string text, why;
    if (!ReadDosBook(path.c_str(), text, &why)) {
        ShowInfoAlert(CouldNotRead(path, why).c_str());
        return;
    }
    if (!MayReplaceUnsaved()) return;
    if (PhoneBookFile::Read(*database, std::move(text))) {
        BookChange::Replaced(false);
    } else {
        BookChange::Replaced();
        ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kNotAnImport));
    }
}

// Export writes a copy: the phone book keeps the file it belongs to.
void BookFiles::ExportDos(BMessage* answer) {
    std::string target = ChosenPath(answer);
    if (target.empty() || WriteDosBook(*database, target.c_str())) return;
    ShowInfoAlert(
        BTranslateFormat("The phone book could not be exported to\n%file%", {{"file", target}})
            .c_str());
}

void BookFiles::ExportContacts(BMessage* answer) {
    std::string target = ChosenPath(answer);
    if (target.empty()) return;
    std::vector<int32> indexes;
    int32 index;
    for (int32 i = 0; answer->FindInt32("index", i, &index) == B_OK; i++)
        indexes.push_back(index);
    if (answer->what == MSG_CSV_EXPORT)
        ExportCsvDocument(target, indexes);
    else
        ExportVCardFile(target, indexes);
}

// As if opened one by one (a file manager hands over every file chosen at once).
void BookFiles::OpenDocuments(BMessage* message) {
    entry_ref ref;
    std::vector<std::string> vcards;
    bool opened = false;
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) {
        std::string path = PathOf(ref);
        if (IsVCardFile(path.c_str())) {
            vcards.push_back(path);
        } else if (!opened) {
            Load(path);
            opened = true;
        } else if (be_roster->LaunchAnotherCopy(&ref) != B_OK) {
            ShowInfoAlert(
                BTranslateFormat("No other window could be opened for\n%file%", {{"file", path}})
                    .c_str());
        }
    }
    if (!vcards.empty()) ImportVCardFiles(vcards);
}

// Each dropped file in turn: People files become contacts, a phone book replaces the store,
// anything else is refused with an alert.
void BookFiles::DropFiles(BMessage* message) {
    entry_ref ref;
    std::vector<std::string> vcards; // imported together, with one notice, after the rest
    BookChange people;               // the People files' contacts: one step
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) {
        std::string path = PathOf(ref);
        if (IsVCardFile(path.c_str())) {
            vcards.push_back(path);
            continue;
        }
        std::string type = FileTypeOf(path.c_str());
        if (type != kPeopleType && !IsReadable(path)) continue;
        if (type == kPeopleType) {
            PeopleImport::AddPerson(BNode(path.c_str()), people);
        } else if (!IsPhoneBook(path.c_str())) {
            ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kNotAPhoneBook));
        } else {
            people.Done(); // the contacts added so far are unsaved work, asked about first
            if (MayReplaceUnsaved()) LoadPhoneBook(path.c_str());
        }
    }
    people.Done();
    if (!vcards.empty()) ImportVCardFiles(vcards);
}
