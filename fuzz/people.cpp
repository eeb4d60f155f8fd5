// People files: files whose contact is in their attributes (META:name, META:hphone, ...),
// written by any tool, so every attribute may hold any bytes, be empty, lack its terminating
// zero or carry a type of its own. The file reaches the main window either dropped on it or
// through File > Import People Files (the home folder's "people").
//
// Input (support/Fields.h): a how byte (bit 0: import the folder, else drop the file), a type
// byte (0 the People type, 1 it with a terminating zero, 2 the type text below, 3 none), the
// type text, then attributes to the end: a name byte (one of the People attributes, or past
// them the name text that follows), the value, and a type byte (0 none, 1 the four bytes of a
// type code that follow, 2 a stored type of any length that follows).
#include "data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

#include <AppDefs.h>
#include <Entry.h>
#include <Message.h>

#include "Fields.h"
#include "MainWindow.h"
#include "Program.h"
#include "commands.h"

namespace {

const char* const kAttributes[] = {
    "META:name", "META:nickname", "META:hphone", "META:wphone",  "META:fax",   "META:address",
    "META:city", "META:state",    "META:zip",    "META:country", "META:email", "META:url",
};

void SetAttribute(const std::string& path, const std::string& name, const std::string& value) {
    // Names and values the file system refuses are left out, as a tool writing them would.
    setxattr(path.c_str(), ("user." + name).c_str(), value.data(), value.size(), 0);
}

std::string MakePeopleFile(fuzzing::Fields& in) {
    std::string path = fuzzing::HomeFolderPath() + "/people/Person";
    unlink(path.c_str());
    FILE* file = fopen(path.c_str(), "w");
    if (!file) abort();
    fclose(file);

    uint8_t typeKind = in.Byte() % 4;
    std::string type = in.Bytes();
    const std::string people = "application/x-person";
    if (typeKind == 0) SetAttribute(path, "mime_type", people);
    if (typeKind == 1) SetAttribute(path, "mime_type", people + '\0');
    if (typeKind == 2) SetAttribute(path, "mime_type", type);

    while (!in.Empty()) {
        size_t index = in.Byte();
        std::string name = index < std::size(kAttributes) ? kAttributes[index] : in.Bytes();
        SetAttribute(path, name, in.Bytes());
        uint8_t typed = in.Byte() % 3;
        if (typed == 1) {
            std::string code;
            for (int i = 0; i < 4; i++)
                code += char(in.Byte());
            SetAttribute(path, "vindara.type:" + name, code);
        } else if (typed == 2) {
            SetAttribute(path, "vindara.type:" + name, in.Bytes());
        }
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MainWindow* window = fuzzing::Program();
    fuzzing::ResetProgram();
    fuzzing::Fields in(data, size);
    bool importFolder = in.Byte() & 1;
    std::string path = MakePeopleFile(in);

    if (importFolder) {
        window->PostMessage(MSG_IMPORT_PEOPLE);
    } else {
        BMessage drop(B_SIMPLE_DATA);
        entry_ref ref(path.c_str());
        drop.AddRef("refs", &ref);
        drop.SetDropInfo(BPoint(30, 80), BPoint(0, 0), true);
        window->PostMessage(&drop);
    }
    fuzzing::Settle();
    fuzzing::CheckProgram();
    if (database->count > 1) abort(); // one file, at most one contact
    return 0;
}
