// The attributes of a file as other tools may leave them: any extended attributes "user.X",
// among them the file's type ("user.mime_type"), the stored type codes of attributes
// ("user.vindara.type:X", four little-endian bytes when well formed) and the icons. The
// program reads them through BNode and BNodeInfo; what it reads must match the bytes there.
//
// Input (support/Fields.h): attributes to the end, each a name byte (0 the file type, 1 the
// stored type of the attribute named next, 2 a large icon, 3 a mini icon, else the name text
// that follows), the value, then the read position and length bytes for that attribute.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include <Node.h>
#include <NodeInfo.h>
#include <StorageDefs.h>

#include "Fields.h"
#include "Scratch.h"
#include "documents.h"

namespace {

struct Attribute {
    std::string name; // without "user."
    uint8_t pos, length;
};

std::string Raw(const std::string& path, const std::string& name, bool* present) {
    std::vector<char> value(70000);
    ssize_t n = getxattr(path.c_str(), ("user." + name).c_str(), value.data(), value.size());
    *present = n >= 0;
    return n >= 0 ? std::string(value.data(), size_t(n)) : "";
}

// The type an attribute's companion names: its four bytes, or text when it is not so.
type_code StoredType(const std::string& path, const std::string& name) {
    bool present = false;
    std::string code = Raw(path, "vindara.type:" + name, &present);
    if (!present || code.size() != 4) return B_STRING_TYPE;
    uint32_t type = 0;
    for (int i = 3; i >= 0; i--)
        type = type << 8 | uint8_t(code[size_t(i)]);
    return type;
}

void CheckAttribute(const std::string& path, const BNode& node, const Attribute& a) {
    bool present = false;
    std::string value = Raw(path, a.name, &present);
    attr_info info;
    status_t found = node.GetAttrInfo(a.name.c_str(), &info);
    if (!present) {
        if (found == B_OK) abort();
        return;
    }
    if (a.name.empty() || a.name.size() + 5 > 255) return; // not a name the node accepts
    if (found != B_OK || info.size != off_t(value.size())) abort();
    if (info.type != StoredType(path, a.name)) abort();
    char buffer[256];
    ssize_t read = node.ReadAttr(a.name.c_str(), info.type, a.pos, buffer, a.length);
    size_t expected = a.pos >= value.size() ? 0 : std::min<size_t>(a.length, value.size() - a.pos);
    if (read != ssize_t(expected) || std::memcmp(buffer, value.data() + a.pos, expected) != 0)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzing::ScratchFile("types");
    unlink(path.c_str());
    if (FILE* file = fopen(path.c_str(), "w")) fclose(file);

    fuzzing::Fields in(data, size);
    std::vector<Attribute> attributes;
    while (!in.Empty()) {
        uint8_t which = in.Byte();
        std::string name = which == 0   ? "mime_type"
                           : which == 1 ? "vindara.type:" + in.Bytes()
                           : which == 2 ? "BEOS:L:STD_ICON"
                           : which == 3 ? "BEOS:M:STD_ICON"
                                        : in.Bytes();
        std::string value = in.Bytes();
        setxattr(path.c_str(), ("user." + name).c_str(), value.data(), value.size(), 0);
        uint8_t pos = in.Byte(), length = in.Byte();
        attributes.push_back({name, pos, length});
        if (which == 1) attributes.push_back({name.substr(13), pos, length});
    }

    BNode node(path.c_str());
    if (node.InitCheck() != B_OK) abort();
    for (const Attribute& a : attributes)
        CheckAttribute(path, node, a);

    // The file's type: text up to its first zero, always terminated, within the length a
    // type may have; the program's own reading of it says the same.
    BNodeInfo info(&node);
    char type[B_MIME_TYPE_LENGTH + 1];
    std::memset(type, 'x', sizeof type);
    if (info.GetType(type) == B_OK) {
        if (std::memchr(type, '\0', B_MIME_TYPE_LENGTH) == nullptr) abort();
        if (FileTypeOf(path.c_str()) != type) abort();
    } else if (!FileTypeOf(path.c_str()).empty()) {
        abort();
    }
    return 0;
}
