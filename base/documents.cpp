/*
 * Moves phone books between their files and the store, and words the notices about it. Loading and
 * saving act on the global `database`, then report through BookChange's static operations so that
 * the history, Saved and the window follow. A save may first merge in what another program wrote,
 * and its answer tells the caller whether the book is saved, the save was cancelled or another
 * file is needed. The other functions recognise, check and mark files.
 */
#include "documents.h"

#include <algorithm>
#include <memory>

#include <Alert.h>
#include <Bitmap.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Node.h>
#include <NodeInfo.h>
#include <Path.h>
#include <StorageDefs.h>

#include "BookChange.h"
#include "alerts.h"
#include "data.h"
#include "identity.h"
#include "outside_file.h"
#include "phonebook_file.h"
#include "recent_books.h"
#include "translate.h"
#include "unarchive.h"

// Only marked for translation here; LoadPhoneBook looks the translation up when it shows the text.
const char* const kNotAPhoneBook =
    B_TRANSLATE_MARK("The file you tried to Load is not\na valid Vindara File :(((");

// The entry is made without following links, so a symbolic link gives its own path, not its
// target's.
std::string PathOf(const entry_ref& ref) {
    BEntry entry(&ref, false);
    BPath path;
    if (entry.GetPath(&path) != B_OK || !path.Path()) return "";
    return path.Path();
}

// An empty result means either that the file could not be opened or that it has no type;
// IsPhoneBook opens the node again to tell these apart.
std::string FileTypeOf(const char* path) {
    BNode node(path);
    if (node.InitCheck() != B_OK) return "";
    BNodeInfo info(&node);
    char type[B_MIME_TYPE_LENGTH] = "";
    if (info.GetType(type) != B_OK) return "";
    return type;
}

// The type attribute decides first. The name counts only when the file carries no type attribute
// at all, so a "friends.pbk" typed as plain text is refused.
bool IsPhoneBook(const char* path) {
    if (FileTypeOf(path) == kDocumentType) return true;
    std::string name(path);
    if (name.size() <= 4 || !name.ends_with(".pbk")) return false; // ".pbk" after a name
    BNode node(path);
    attr_info info;
    return node.InitCheck() == B_OK && node.GetAttrInfo(BNodeInfo::TypeAttribute(), &info) != B_OK;
}

std::string CouldNotRead(const std::string& path, const std::string& why) {
    return BTranslateFormat("The file\n%file%\ncould not be read: %why%.",
                            {{"file", path}, {"why", why}});
}

bool IsReadable(const std::string& path) {
    std::string why;
    if (CheckOutsideFile(path.c_str(), kPhoneBookLimit, &why)) return true;
    ShowInfoAlert(CouldNotRead(path, why).c_str());
    return false;
}

// Without a skin folder only the type is set and the icons stay as they are. The bitmaps belong to
// this function and are freed when it returns.
void MarkAsPhoneBook(const std::string& path, const char* skinFolder) {
    BNode node(path.c_str());
    BNodeInfo info(&node);
    info.SetType(kDocumentType);
    if (!skinFolder) return;
    std::unique_ptr<BBitmap> large(load_flat_bitmap((std::string(skinFolder) + "/Bicon").c_str()));
    std::unique_ptr<BBitmap> mini(load_flat_bitmap((std::string(skinFolder) + "/Sicon").c_str()));
    info.SetIcon(large.get(), B_LARGE_ICON);
    info.SetIcon(mini.get(), B_MINI_ICON);
}

// A failure with a reason in `why` is reported to the person but not to BookChange. A failure
// without one means the content was no phone book and the store is now empty, so the rows are
// rebuilt while Saved keeps its value.
bool LoadPhoneBook(const char* path) {
    std::string why, notice;
    bool loaded = database->Load(path, &why, &notice);
    if (!notice.empty()) ShowInfoAlert(notice.c_str());
    if (loaded) {
        BookChange::Replaced(true);
        RememberRecentBook(path);
    } else if (why.empty()) {
        BookChange::Replaced(); // the store was emptied: the rows follow it
    }
    if (!loaded)
        ShowInfoAlert(why.empty() ? B_TRANSLATE_NOCOLLECT(kNotAPhoneBook)
                                  : CouldNotRead(path, why).c_str());
    return loaded;
}

// Additions alone or deletions alone are named as such. A mix is told as changes, using the larger
// count: 3 added and 2 deleted reads as "its 3 changes".
std::string MergeNotice(const MergeCounts& c) {
    std::string theirs;
    if (c.theirsAdded > 0 && c.theirsDeleted == 0)
        theirs = TranslateCount(c.theirsAdded, B_TRANSLATE_MARK("its %count% new contact"),
                                B_TRANSLATE_MARK("its %count% new contacts"));
    else if (c.theirsAdded == 0 && c.theirsDeleted > 0)
        theirs = TranslateCount(c.theirsDeleted, B_TRANSLATE_MARK("its %count% deletion"),
                                B_TRANSLATE_MARK("its %count% deletions"));
    else if (c.theirsAdded > 0)
        theirs = TranslateCount(std::max(c.theirsAdded, c.theirsDeleted),
                                B_TRANSLATE_MARK("its %count% change"),
                                B_TRANSLATE_MARK("its %count% changes"));
    // The person's own side is never split into additions and deletions: 2 added and 5 deleted
    // gives "your 5 changes". Zero leaves the text empty, which drops this side from the sentence.
    int64_t own = std::max(c.oursAdded, c.oursDeleted);
    std::string ours = own > 0 ? TranslateCount(own, B_TRANSLATE_MARK("your %count% change"),
                                                B_TRANSLATE_MARK("your %count% changes"))
                               : "";
    std::string kept =
        !theirs.empty() && !ours.empty()
            ? BTranslateFormat("%theirs% and %ours%", {{"theirs", theirs}, {"ours", ours}})
        : !theirs.empty() ? theirs
        : !ours.empty()   ? ours
                          : std::string(B_TRANSLATE("the book as it is"));
    // One sentence a line: an alert does not wrap its lines.
    std::string text = BTranslateFormat("This phone book was changed by another program since you "
                                        "opened it.\nVindara kept %kept%.",
                                        {{"kept", kept}});
    // The sentence speaks of two kept versions, so bothChanged is not enough: each side must also
    // have added something.
    if (c.bothChanged > 0 && c.theirsAdded > 0 && c.oursAdded > 0)
        text += B_TRANSLATE("\nA contact that both changed is kept in both versions.");
    return text;
}

std::string CouldNotSave(const std::string& path, const std::string& why) {
    return BTranslateFormat("The phone book could not be saved to\n%file%\n%why%.",
                            {{"file", path}, {"why", why}});
}

SaveAnswer SaveToOwnFile(bool* merged) {
    if (merged) *merged = false;
    std::string path = database->path;
    SaveReport report = PhoneBookFile::SaveMerging(*database);
    // A merge counts as a change to the book, so it is reported before Written, which then has the
    // last word on the book being saved. The flag is set whatever the outcome, since the caller
    // has to rebuild the rows even when the write failed.
    if (report.merged) {
        BookChange::MergedOutside();
        if (merged) *merged = true;
    }
    switch (report.outcome) {
    case SaveReport::Written:
        BookChange::Written();
        if (report.merged) ShowInfoAlert(MergeNotice(report.counts).c_str());
        return SaveAnswer::Saved;
    case SaveReport::NotABook: {
        std::string question =
            BTranslateFormat("The file\n%file%\nis no longer a Vindara phone book: another "
                             "program changed it.\nYour contacts were not written into it. Save "
                             "them to another file?",
                             {{"file", path}});
        BAlert* alert =
            new BAlert("", question.c_str(), B_TRANSLATE("Cancel"), B_TRANSLATE("Save As ..."),
                       nullptr, B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
        alert->SetShortcut(0, B_ESCAPE);
        alert->SetDefaultButton(1);
        // Go returns the index of the button, so only "Save As ..." (1) leads to another file;
        // Cancel and Escape both give 0.
        return alert->Go() == 1 ? SaveAnswer::SaveElsewhere : SaveAnswer::Cancelled;
    }
    case SaveReport::Failed:
        break;
    }
    // The store can hold merged contacts although the file was not written, so the merge is told
    // first and the failure after it.
    if (report.merged) ShowInfoAlert(MergeNotice(report.counts).c_str());
    ShowInfoAlert(CouldNotSave(path, report.why).c_str());
    return SaveAnswer::SaveElsewhere;
}
