#include "documents.h"

#include <Node.h>
#include <NodeInfo.h>
#include <Path.h>
#include <StorageDefs.h>

#include "alerts.h"
#include "data.h"
#include "file_io.h"
#include "history.h"
#include "identity.h"

const char* const kNotAPhoneBook = "The file you tried to Load is not\na valid Vindara File :(((";

std::string PathOf(const entry_ref& ref) {
    BEntry entry(&ref, false);
    BPath path;
    if (entry.GetPath(&path) != B_OK || !path.Path()) return "";
    return path.Path();
}

std::string FileTypeOf(const char* path) {
    BNode node(path);
    if (node.InitCheck() != B_OK) return "";
    BNodeInfo info(&node);
    char type[B_MIME_TYPE_LENGTH] = "";
    if (info.GetType(type) != B_OK) return "";
    return type;
}

bool IsPhoneBook(const char* path) {
    if (FileTypeOf(path) == kDocumentType) return true;
    std::string name(path);
    if (name.size() <= 4 || !name.ends_with(".pbk")) return false; // ".pbk" after a name
    BNode node(path);
    attr_info info;
    return node.InitCheck() == B_OK && node.GetAttrInfo(BNodeInfo::TypeAttribute(), &info) != B_OK;
}

std::string CouldNotRead(const std::string& path, const std::string& why) {
    return "The file\n" + path + "\ncould not be read: " + why + ".";
}

bool IsReadable(const std::string& path) {
    std::string why;
    if (CheckOutsideFile(path.c_str(), kPhoneBookLimit, &why)) return true;
    ShowInfoAlert(CouldNotRead(path, why).c_str());
    return false;
}

bool LoadPhoneBook(const char* path) {
    std::string why, notice;
    bool loaded = database->Load(path, &why, &notice);
    if (!notice.empty()) ShowInfoAlert(notice.c_str());
    if (why.empty()) history.Clear(); // the store now holds another book, or none
    if (loaded)
        Saved = true;
    else
        ShowInfoAlert(why.empty() ? kNotAPhoneBook : CouldNotRead(path, why).c_str());
    return loaded;
}
