#include "documents.h"

#include <Node.h>
#include <NodeInfo.h>
#include <Path.h>
#include <StorageDefs.h>

#include "data.h"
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
    const std::string extension = ".pbk";
    if (name.size() <= extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    BNode node(path);
    attr_info info;
    return node.InitCheck() == B_OK && node.GetAttrInfo(BNodeInfo::TypeAttribute(), &info) != B_OK;
}

bool LoadPhoneBook(const char* path) {
    bool loaded = database->Load(path);
    if (loaded) Saved = true;
    return loaded;
}
