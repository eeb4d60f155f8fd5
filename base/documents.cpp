#include "documents.h"

#include <algorithm>

#include <Alert.h>
#include <InterfaceDefs.h>
#include <Node.h>
#include <NodeInfo.h>
#include <Path.h>
#include <StorageDefs.h>

#include "alerts.h"
#include "data.h"
#include "file_io.h"
#include "history.h"
#include "identity.h"
#include "phonebook_file.h"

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

namespace {

std::string Count(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string MergeNotice(const MergeCounts& c) {
    std::string theirs;
    if (c.theirsAdded > 0 && c.theirsDeleted == 0)
        theirs = "its " + Count(c.theirsAdded, "new contact", "new contacts");
    else if (c.theirsAdded == 0 && c.theirsDeleted > 0)
        theirs = "its " + Count(c.theirsDeleted, "deletion", "deletions");
    else if (c.theirsAdded > 0)
        theirs = "its " + Count(std::max(c.theirsAdded, c.theirsDeleted), "change", "changes");
    int64_t own = std::max(c.oursAdded, c.oursDeleted);
    std::string ours = own > 0 ? "your " + Count(own, "change", "changes") : "";
    std::string kept = !theirs.empty() && !ours.empty() ? theirs + " and " + ours
                       : !theirs.empty()                ? theirs
                       : !ours.empty()                  ? ours
                                                        : "the book as it is";
    // One sentence a line: an alert does not wrap its lines.
    std::string text = "This phone book was changed by another program since you opened it.\n"
                       "Vindara kept " +
                       kept + ".";
    if (c.bothChanged > 0 && c.theirsAdded > 0 && c.oursAdded > 0)
        text += "\nA contact that both changed is kept in both versions.";
    return text;
}

std::string CouldNotSave(const std::string& path, const std::string& why) {
    return "The phone book could not be saved to\n" + path + "\n" + why + ".";
}

SaveAnswer SaveToOwnFile(bool* merged) {
    if (merged) *merged = false;
    std::string path = database->path;
    SaveReport report = PhoneBookFile::SaveMerging(*database);
    if (report.merged) {
        history.NoteOutsideChange();
        if (merged) *merged = true;
    }
    switch (report.outcome) {
    case SaveReport::Written:
        Saved = true;
        if (report.merged) ShowInfoAlert(MergeNotice(report.counts).c_str());
        return SaveAnswer::Saved;
    case SaveReport::NotABook: {
        std::string question = "The file\n" + path +
                               "\nis no longer a Vindara phone book: another program changed "
                               "it.\nYour contacts were not written into it. Save them to "
                               "another file?";
        BAlert* alert = new BAlert("", question.c_str(), "Cancel", "Save As ...", nullptr,
                                   B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
        alert->SetShortcut(0, B_ESCAPE);
        alert->SetDefaultButton(1);
        return alert->Go() == 1 ? SaveAnswer::SaveElsewhere : SaveAnswer::Cancelled;
    }
    case SaveReport::Failed:
        break;
    }
    if (report.merged) ShowInfoAlert(MergeNotice(report.counts).c_str());
    ShowInfoAlert(CouldNotSave(path, report.why).c_str());
    return SaveAnswer::SaveElsewhere;
}
