/*
 * Joins the vCard reader and writer to the shared store and to the person's notices. An import
 * reads the files one after another, adds up their results, records the new contacts as one change
 * and then shows one notice. For a drag, text made by the caller is written to a temporary file,
 * and a path can be turned into the URI line that other programs read.
 */
#include "vcard_documents.h"

#include <Catalog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "BookChange.h"
#include "alerts.h"
#include "ascii.h"
#include "data.h"
#include "documents.h"
#include "path_text.h"
#include "safe_replace.h"
#include "user_folders.h"
#include "vcard_book.h"

bool IsVCardFile(const char* path) {
    std::string type = FileTypeOf(path);
    if (type == "text/vcard" || type == "text/x-vcard" || type == "text/directory") return true;
    // A definite other type wins over the name: "a.vcf" typed text/html is no vCard file. With no
    // type, or one of these two general ones, the name decides.
    if (!type.empty() && type != "application/octet-stream" && type != "text/plain") return false;
    std::string name(path);
    return EndsWithNoCase(name, ".vcf") || EndsWithNoCase(name, ".vcard");
}

int ImportVCardFiles(const std::vector<std::string>& paths) {
    VCardImport total;
    std::vector<std::string> problems;
    int vcards = 0;
    for (const std::string& path : paths) {
        // Fresh for each file, so that one file's counts and ids are not added again with the
        // next.
        VCardImport one;
        std::string why;
        if (!ImportVCardFile(*database, path.c_str(), one, why)) {
            problems.push_back(BTranslateFormat("%file% could not be read: %why%.",
                                                {{"file", NameOf(path)}, {"why", why}}));
        } else if (!one.isVCard) {
            problems.push_back(
                BTranslateFormat("%file% is not a vCard file.", {{"file", NameOf(path)}}));
        } else if (one.cards == 0) {
            problems.push_back(
                BTranslateFormat("There are no contacts in %file%.", {{"file", NameOf(path)}}));
        } else {
            vcards++;
            AddUp(total, one);
        }
    }
    BookChange change; // the whole import is one step: one Undo takes it back
    change.Added(total.ids);
    change.Done();
    std::string text;
    if (vcards > 0) {
        // The count here is of files that gave contacts: of three files with one unreadable, the
        // notice says 2, and the third is named among the problems below.
        text = paths.size() == 1
                   ? BTranslateFormat("vCard import of %file%:\n", {{"file", NameOf(paths[0])}})
                   : BTranslateFormat("vCard import of %count% files:\n",
                                      {{"count", std::to_string(vcards)}});
        text += ImportSummary(total);
    } else if (paths.size() == 1) {
        text = B_TRANSLATE("Nothing was imported.");
    } else {
        text = BTranslateFormat("Nothing was imported from the %count% files.",
                                {{"count", std::to_string(paths.size())}});
    }
    for (const std::string& problem : problems)
        text += "\n" + problem;
    ShowInfoAlert(text.c_str());
    return total.added;
}

bool ExportVCardFile(const std::string& path, const std::vector<int32>& indexes) {
    std::vector<int32_t> chosen(indexes.begin(), indexes.end());
    if (ExportVCards(*database, chosen, path.c_str(), vcard::Version::V3)) return true;
    ShowInfoAlert(
        BTranslateFormat("The contacts could not be exported to\n%file%", {{"file", path}})
            .c_str());
    return false;
}

std::string VCardFileForDrag(const std::string& text, const std::vector<int32>& indexes) {
    // The file has to outlive this call, since the receiving program reads it later; so it is
    // removed at the next drag and not at the end of this one.
    static std::string folder; // the previous drag's, removed now
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    folder.clear();
    folder = MakePrivateTemporaryFolder("vindara-drag-");
    if (folder.empty()) return "";
    std::string name = B_TRANSLATE("Contacts");
    if (indexes.size() == 1 && indexes[0] >= 0 && indexes[0] < database->count) {
        name = database->people[indexes[0]]->name;
        // A slash would name a folder that does not exist: "AC/DC" becomes "AC-DC.vcf".
        for (char& c : name)
            if (c == '/' || c == '\0') c = '-';
        // A leading dot would make the file hidden.
        if (name.empty() || name[0] == '.') name = B_TRANSLATE("Contact");
        // Common file systems allow 255 bytes in a name; 200 and the ".vcf" stay below that.
        if (name.size() > 200) name.resize(200);
    }
    std::string path = folder + "/" + name + ".vcf";
    bool written = ReplaceFile(path.c_str(), [&](FileSink& out) {
                       out.Append(text.data(), text.size());
                   }) == ReplaceResult::Written;
    return written ? path : "";
}

std::string UriListOf(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "\r\n";
}
