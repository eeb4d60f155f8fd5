// The main window's People-file import: AddPerson, the drop of files on the window and the
// import of every People file in the home folder's "people".
#include "MainWindow.h"

#include "data.h"

#include <cstring>
#include <string>

#include <AppDefs.h>
#include <Application.h>
#include <Directory.h>
#include <Entry.h>
#include <Message.h>
#include <Node.h>
#include <Path.h>

#include "alerts.h"
#include "commands.h"
#include "documents.h"
#include "identity.h"

namespace {

const char* kPeopleFolder = "/boot/home/people";

// The attributes that become the note, each with the label its line starts with.
struct NoteLine {
    const char* attribute;
    const char* label;
};
const NoteLine kNoteLines[] = {
    {"META:address", "Adress :"}, {"META:city", "Adress :"},     {"META:state", "State :"},
    {"META:zip", "Zip :"},        {"META:country", "Country :"}, {"META:email", "email :"},
    {"META:url", "url :"},
};

// A text attribute is present when the node has it and it holds more than the terminating zero
// of an empty text. Its value ends at the first zero byte; one that cannot be read is absent.
bool ReadText(const BNode& node, const char* name, std::string* value) {
    attr_info info;
    if (node.GetAttrInfo(name, &info) != B_OK || info.size == 1 || info.size < 0) return false;
    std::string bytes(size_t(info.size), '\0');
    ssize_t read = node.ReadAttr(name, B_STRING_TYPE, 0, bytes.data(), bytes.size());
    if (read < 0) return false;
    bytes.resize(size_t(read));
    *value = bytes.substr(0, bytes.find('\0'));
    return true;
}

} // namespace

bool MainWindow::HoldsContact(const char* name, const char* tel) {
    for (int32 i = 0; i < database->count; i++) {
        const Person* p = database->people[i];
        if (std::strcmp(p->name, name) == 0 && std::strcmp(p->tel, tel) == 0) return true;
    }
    return false;
}

void MainWindow::AddPerson(BNode node) {
    std::string name = "Problem with the Name";
    std::string tel = "No phone number";
    char location = 'h';
    std::string note;

    std::string value;
    if (ReadText(node, "META:name", &value) || ReadText(node, "META:nickname", &value))
        name = value;
    // Later numbers win: fax over work, work over home.
    if (ReadText(node, "META:hphone", &value)) tel = value, location = 'h';
    if (ReadText(node, "META:wphone", &value)) tel = value, location = 'w';
    if (ReadText(node, "META:fax", &value)) tel = value, location = 'w';
    for (const NoteLine& line : kNoteLines)
        if (ReadText(node, line.attribute, &value)) note += std::string(line.label) + value + "\n";

    int32 index = -1;
    if (!HoldsContact(name.c_str(), tel.c_str())) {
        Person person{
            .name = name.data(), .tel = tel.data(), .location = location, .note = note.data()};
        index = database->Create(person);
    }
    Saved = false;
    if (index >= 0) be_app->PostMessage(MSG_REFRESH);
    BMessage select(MSG_INDEX);
    select.AddInt32("index", index);
    be_app->PostMessage(&select);
}

// Each dropped file in turn: People files become contacts, a phone book replaces the store,
// anything else is refused with an alert.
void MainWindow::DropFiles(BMessage* message) {
    entry_ref ref;
    for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) {
        std::string path = PathOf(ref);
        std::string type = FileTypeOf(path.c_str());
        if (type == kPeopleType)
            AddPerson(BNode(path.c_str()));
        else if (type != kDocumentType || !LoadDroppedPhoneBook(path.c_str()))
            ShowInfoAlert(kNotAPhoneBook);
    }
}

bool MainWindow::LoadDroppedPhoneBook(const char* path) {
    bool loaded = LoadPhoneBook(path);
    // Also after a failure: the failed load has emptied the store, and the rows must follow.
    PostMessage(MSG_REFRESH);
    return loaded;
}

// Every People file directly in the folder; other entries are passed over. A folder that is
// missing or cannot be read ends the walk at once, as an empty one does.
void MainWindow::ImportPeopleFolder() {
    BDirectory folder(kPeopleFolder);
    BEntry entry;
    while (folder.GetNextEntry(&entry, false) == B_OK) {
        BPath path;
        if (entry.GetPath(&path) != B_OK || !path.Path()) continue;
        if (FileTypeOf(path.Path()) == kPeopleType) AddPerson(BNode(path.Path()));
    }
}
