#include "PeopleImport.h"

#include "BookChange.h"
#include "data.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <Catalog.h>
#include <Directory.h>
#include <Entry.h>
#include <Node.h>
#include <Path.h>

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
    {"META:address", B_TRANSLATE_MARK("Adress :")},  {"META:city", B_TRANSLATE_MARK("Adress :")},
    {"META:state", B_TRANSLATE_MARK("State :")},     {"META:zip", B_TRANSLATE_MARK("Zip :")},
    {"META:country", B_TRANSLATE_MARK("Country :")}, {"META:email", B_TRANSLATE_MARK("email :")},
    {"META:url", B_TRANSLATE_MARK("url :")},
};

// A text attribute's value is its bytes up to the first zero byte. It is present when that
// value is not empty: text attributes written on Linux usually carry no terminating zero, so a
// size of 1 may be a one-letter name, and only an empty value means "none". An attribute that
// cannot be read is absent.
bool ReadText(const BNode& node, const char* name, std::string* value) {
    attr_info info;
    if (node.GetAttrInfo(name, &info) != B_OK || info.size <= 0) return false;
    std::string bytes(size_t(info.size), '\0');
    ssize_t read = node.ReadAttr(name, B_STRING_TYPE, 0, bytes.data(), bytes.size());
    if (read <= 0) return false;
    bytes.resize(size_t(read));
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    if (bytes.empty()) return false;
    *value = bytes;
    return true;
}

} // namespace

void PeopleImport::AddPerson(const BNode& node, BookChange& change) {
    std::string name = B_TRANSLATE("Problem with the Name");
    std::string tel = B_TRANSLATE("No phone number");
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
        if (ReadText(node, line.attribute, &value))
            note += std::string(B_TRANSLATE_NOCOLLECT(line.label)) + value + "\n";

    if (database->HoldsContact(name.c_str(), tel.c_str())) return;
    Person person{
        .name = name.data(), .tel = tel.data(), .location = location, .note = note.data()};
    change.Select(change.Add(person));
}

// A folder that is missing or cannot be read ends the walk at once, as an empty one does.
void PeopleImport::ImportFolder() {
    BDirectory folder(kPeopleFolder);
    BEntry entry;
    BookChange change; // the whole import is one step
    while (folder.GetNextEntry(&entry, false) == B_OK) {
        BPath path;
        if (entry.GetPath(&path) != B_OK || !path.Path()) continue;
        if (FileTypeOf(path.Path()) == kPeopleType) AddPerson(BNode(path.Path()), change);
    }
    change.Done();
}
