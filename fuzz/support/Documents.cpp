/*
 * Lays out a fixed set of sample files in one folder under /tmp and hands out its path. The first
 * DocumentFolder call runs LayOut, which passes each file's bytes, MIME type and further
 * attributes to Write; later calls only return the path. Types and contact fields are stored as
 * "user." extended attributes, so the two People files have no contents at all.
 */
#include "Documents.h"

#include <filesystem>
#include <fstream>
#include <sys/xattr.h>
#include <utility>
#include <vector>

namespace fuzzing {

namespace {

const std::string kFolder = "/tmp/vindara-fuzz-files";

void Write(const std::string& name, const std::string& bytes, const std::string& type,
           const std::vector<std::pair<std::string, std::string>>& attributes = {}) {
    std::string path = kFolder + "/" + name;
    // The stream is a temporary, so the file exists and is closed before setxattr needs its path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (!type.empty()) setxattr(path.c_str(), "user.mime_type", type.data(), type.size(), 0);
    for (const auto& [attribute, value] : attributes)
        setxattr(path.c_str(), ("user." + attribute).c_str(), value.data(), value.size(), 0);
}

void LayOut() {
    std::filesystem::create_directories(kFolder + "/Folder");
    Write("Friends.pbk",
          "Ann Archer\n555-0101\nh\n[Tennis on Tuesdays]\n\nBen Bishop\n555-0102\nw\n\n\n",
          "text/Vindara");
    Write("Damaged.pbk", "Cy Cole\n555-0103\n", "text/Vindara");
    // The explicit length of 10 keeps the zero byte after the nine characters of the name.
    Write("Dora Dunn", "", "application/x-person",
          {{"META:name", std::string("Dora Dunn\0", 10)}, {"META:wphone", "555-0104"}});
    Write("Eli Eames", "", "application/x-person",
          {{"META:nickname", "Eli"}, {"META:hphone", "555-0105"}, {"META:city", "Lyon"}});
    Write("notes.txt", "Call Ann back.\n", "");
    Write("Friends.vcf",
          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fay Frost\r\nN:Frost;Fay;;;\r\n"
          "TEL;TYPE=HOME:555-0106\r\nNOTE:Met at the station\\, twice\r\nEND:VCARD\r\n"
          "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Gil Grant\r\nTEL;TYPE=work:+1 555 0107\r\n"
          "END:VCARD\r\n",
          "");
}

} // namespace

const std::string& DocumentFolder() {
    static bool laidOut = (LayOut(), true);
    (void)laidOut;
    return kFolder;
}

} // namespace fuzzing
