// Files dropped from a file manager: a text/uri-list as the file manager writes it, decoded
// into one entry per local file, which the main window opens one by one (People files become
// contacts, a phone book replaces the store, anything else is refused).
//
// Input: the uri-list, as it is. The seeds name the files of a fixed folder that every run
// lays out the same: a phone book, a damaged one, People files, a plain file and a folder.
#include "data.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/xattr.h>
#include <utility>
#include <vector>

#include <AppDefs.h>
#include <DragAndDrop.h>
#include <Message.h>

#include "MainWindow.h"
#include "Program.h"

#include <QByteArray>
#include <QMimeData>

namespace {

const std::string kFolder = "/tmp/vindara-fuzz-files";

void Write(const std::string& name, const std::string& bytes, const std::string& type,
           const std::vector<std::pair<std::string, std::string>>& attributes = {}) {
    std::string path = kFolder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (!type.empty()) setxattr(path.c_str(), "user.mime_type", type.data(), type.size(), 0);
    for (const auto& [attribute, value] : attributes)
        setxattr(path.c_str(), ("user." + attribute).c_str(), value.data(), value.size(), 0);
}

void LayOutFolder() {
    std::filesystem::create_directories(kFolder + "/Folder");
    Write("Friends.pbk",
          "Ann Archer\n555-0101\nh\n[Tennis on Tuesdays]\n\nBen Bishop\n555-0102\nw\n\n\n",
          "text/Vindara");
    Write("Damaged.pbk", "Cy Cole\n555-0103\n", "text/Vindara");
    Write("Dora Dunn", "", "application/x-person",
          {{"META:name", std::string("Dora Dunn\0", 10)}, {"META:wphone", "555-0104"}});
    Write("Eli Eames", "", "application/x-person",
          {{"META:nickname", "Eli"}, {"META:hphone", "555-0105"}, {"META:city", "Lyon"}});
    Write("notes.txt", "Call Ann back.\n", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool laidOut = (LayOutFolder(), true);
    (void)laidOut;
    MainWindow* window = fuzzing::Program();
    fuzzing::ResetProgram();
    QMimeData mime;
    mime.setData("text/uri-list", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    BMessage dropped;
    if (!dragdrop::DecodeDrop(&mime, BPoint(40, 90), &dropped)) return 0;
    // Files always come from another process, one entry per local file.
    if (dropped.what != B_SIMPLE_DATA || !dropped.IsSourceRemote()) abort();
    window->PostMessage(&dropped);
    fuzzing::Settle();
    fuzzing::CheckProgram();
    return 0;
}
