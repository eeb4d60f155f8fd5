#include "vindara.h"

#include "settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <AppDefs.h>
#include <Bitmap.h>
#include <Catalog.h>
#include <Entry.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>
#include <Path.h>
#include <Roster.h>
#include <Screen.h>

#include "BookChange.h"
#include "MainWindow.h"
#include "Recovery.h"
#include "alerts.h"
#include "commands.h"
#include "confloadsave.h"
#include "csv_documents.h"
#include "data.h"
#include "dial.h"
#include "documents.h"
#include "dos_beos.h"
#include "user_folders.h"
#include "identity.h"
#include "phonebook_file.h"
#include "unarchive.h"
#include "vcard_documents.h"

namespace {

const char* kNotAnImport =
    B_TRANSLATE_MARK("The file you tried to imports is not\na valid Vindara File :(((");

// The path a save panel chose: its folder followed by the typed name.
std::string chosenPath(BMessage* message) {
    entry_ref directory;
    const char* name = nullptr;
    if (message->FindRef("directory", &directory) != B_OK ||
        message->FindString("name", &name) != B_OK)
        return "";
    return PathOf(directory) + "/" + name;
}

// A conversion's go-between: a file in a private folder of its own (mode 0700) under the
// temporary folder, so a read-only program folder works and running copies never share it.
// Both go when the conversion ends.
class ScratchFile {
public:
    explicit ScratchFile(const char* name) {
        folder = MakePrivateTemporaryFolder("vindara-");
        if (!folder.empty()) path = folder + "/" + name;
    }
    ~ScratchFile() {
        if (folder.empty()) return;
        unlink(path.c_str());
        rmdir(folder.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path; // "" when no private folder could be made
private:
    std::string folder;
};

} // namespace

BRect MainWindowFrame(BRect s) {
    BRect frame(0, 0, 450, 460);
    frame.OffsetBy((s.right - s.left) / 6, (s.bottom - s.top) / 6);
    return frame;
}

VindaraApp::VindaraApp() : BApplication(kAppSignature) {
    BRect frame = MainWindowFrame(BScreen(B_MAIN_SCREEN_ID).Frame());
    LoadSettings();
    mainWindow = new MainWindow(frame);
    mainWindow->Show();
    AcceptFromOtherCopies(kAppSignature, {MSG_DIAL_NUMBER});
    Recovery::Start(this);
    PostMessage(MSG_RECOVERY_OFFER); // once the window is up, before any document opens
}

VindaraApp::~VindaraApp() {
    Recovery::Stop();
}

void VindaraApp::QuitOnSignal(int signal) {
    Recovery::KeepNow();
    BApplication::QuitOnSignal(signal);
}

void VindaraApp::MessageReceived(BMessage* message) {
    switch (message->what) {
    case B_SAVE_REQUESTED:
        SaveAs(message);
        break;
    case MSG_EXPORT:
        Export(message);
        break;
    case MSG_IMPORT:
        Import(message);
        break;
    case MSG_LOAD: {
        entry_ref ref;
        if (message->FindRef("refs", &ref) == B_OK) LoadDocument(ref);
        break;
    }
    case MSG_RECOVERY_TICK:
        Recovery::Keep();
        break;
    case MSG_RECOVERY_OFFER:
        Recovery::OfferLeftWork();
        break;
    case MSG_VCARD_IMPORT:
        ImportVCards(message);
        break;
    case MSG_VCARD_EXPORT:
    case MSG_CSV_EXPORT:
        ExportContacts(message);
        break;
    case MSG_CSV_IMPORT: {
        entry_ref ref;
        if (message->FindRef("refs", &ref) == B_OK) ImportCsvDocument(PathOf(ref));
        break;
    }
    case MSG_DIAL_NUMBER: // a tel: link given to a later copy
        mainWindow->PostMessage(message);
        break;
    case MSG_INDEX: // the list's key search
        mainWindow->PostMessage(message);
        break;
    default:
        BApplication::MessageReceived(message);
    }
    // A save, load or import here changes the book the main window's title names.
    const std::vector<BLooper*>& loopers = BLooper::Loopers();
    if (std::find(loopers.begin(), loopers.end(), mainWindow) != loopers.end())
        mainWindow->UpdateTitle();
}

// The first phone book given is opened, and each further one in a copy of its own, as if
// opened one by one (a file manager hands over every file chosen at once); vCard files given
// (several may be) are then imported into this window's book, with one notice.
void VindaraApp::RefsReceived(BMessage* message) {
    entry_ref ref;
    std::vector<std::string> vcards;
    bool opened = false;
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) {
        std::string path = PathOf(ref);
        if (IsVCardFile(path.c_str())) {
            vcards.push_back(path);
        } else if (!opened) {
            LoadDocument(ref);
            opened = true;
        } else if (be_roster->LaunchAnotherCopy(&ref) != B_OK) {
            ShowInfoAlert(
                BTranslateFormat("No other window could be opened for\n%file%", {{"file", path}})
                    .c_str());
        }
    }
    if (!vcards.empty()) ImportVCardFiles(vcards);
}

void VindaraApp::ImportVCards(BMessage* message) {
    entry_ref ref;
    std::vector<std::string> paths;
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++)
        paths.push_back(PathOf(ref));
    if (!paths.empty()) ImportVCardFiles(paths);
}

void VindaraApp::ExportContacts(BMessage* message) {
    std::string target = chosenPath(message);
    if (target.empty()) return;
    std::vector<int32> indexes;
    int32 index;
    for (int32 i = 0; message->FindInt32("index", i, &index) == B_OK; i++)
        indexes.push_back(index);
    if (message->what == MSG_CSV_EXPORT)
        ExportCsvDocument(target, indexes);
    else
        ExportVCardFile(target, indexes);
}

void VindaraApp::LoadDocument(const entry_ref& ref) {
    std::string path = PathOf(ref);
    if (!IsReadable(path)) return;
    if (!IsPhoneBook(path.c_str())) {
        ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kNotAPhoneBook));
        return;
    }
    if (!mainWindow->MayReplaceUnsaved()) return;
    LoadPhoneBook(path.c_str());
}

void VindaraApp::SaveAs(BMessage* message) {
    std::string path = chosenPath(message);
    if (path.empty()) return;
    std::string why;
    if (!database->Save(path.c_str(), &why)) {
        ShowInfoAlert(CouldNotSave(path, why).c_str()); // the book keeps its own file
        return;
    }
    BookChange::Written();
    BNode node(path.c_str());
    BNodeInfo info(&node);
    info.SetType(kDocumentType);
    BBitmap* large = load_flat_bitmap((std::string(SkinPath.String()) + "/Bicon").c_str());
    BBitmap* mini = load_flat_bitmap((std::string(SkinPath.String()) + "/Sicon").c_str());
    info.SetIcon(large, B_LARGE_ICON);
    info.SetIcon(mini, B_MINI_ICON);
    delete large;
    delete mini;
}

void VindaraApp::Export(BMessage* message) {
    std::string target = chosenPath(message);
    if (target.empty()) return;
    ScratchFile scratch("exports.pbk");
    // Export writes a copy: the phone book keeps the file it belongs to.
    if (scratch.path.empty() || !PhoneBookFile::WriteCopy(*database, scratch.path.c_str())) {
        ShowInfoAlert(B_TRANSLATE("The phone book could not be exported: no temporary file could "
                                  "be written for it."));
        return;
    }
    if (!exports(scratch.path.c_str(), target.c_str()))
        ShowInfoAlert(
            BTranslateFormat("The phone book could not be exported to\n%file%", {{"file", target}})
                .c_str());
}

void VindaraApp::Import(BMessage* message) {
    entry_ref ref;
    if (message->FindRef("refs", &ref) != B_OK) return;
    std::string source = PathOf(ref);
    ScratchFile scratch("importsed.pbk");
    std::string why;
    if (scratch.path.empty() || !imports(source.c_str(), scratch.path.c_str(), &why)) {
        ShowInfoAlert(why.empty()
                          ? BTranslateFormat("No temporary file could be written to import\n%file%",
                                             {{"file", source}})
                                .c_str()
                          : CouldNotRead(source, why).c_str());
        return;
    }
    if (!mainWindow->MayReplaceUnsaved()) return;
    bool loaded = database->Load(scratch.path.c_str());
    // The imported phone book has no file of its own yet: a plain Save asks where.
    database->ForgetFile();
    if (loaded) {
        BookChange::Replaced(false);
    } else {
        BookChange::Replaced();
        ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kNotAnImport));
    }
}
