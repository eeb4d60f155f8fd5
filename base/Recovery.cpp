#include "Recovery.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <Alert.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Looper.h>
#include <Message.h>
#include <MessageRunner.h>

#include "BookChange.h"
#include "alerts.h"
#include "commands.h"
#include "data.h"
#include "documents.h"
#include "user_folders.h"
#include "history.h"
#include "phonebook_file.h"
#include "recovery_copy.h"

namespace {

constexpr bigtime_t kTick = 2000000; // two seconds: at most this much work is lost

struct State {
    std::unique_ptr<RecoveryCopy> copy;
    std::unique_ptr<BMessageRunner> ticks;
    uint64_t written = 0; // History::Changes() when the copy was last written
    bool any = false;     // a copy was written and not removed since
    bool told = false;    // the person was told that the copy could not be written
};

State& state() {
    static State s;
    return s;
}

std::string Question(const RecoveryCopy::Orphan& orphan) {
    char when[64] = "";
    struct tm local;
    if (localtime_r(&orphan.written, &local)) strftime(when, sizeof when, "%c", &local);
    std::string book =
        orphan.book.empty() ? B_TRANSLATE("a phone book that had no file yet") : orphan.book;
    std::string text = BTranslateFormat(
        "Vindara ended without saving your changes to\n%book%\nThey were kept on %time%.",
        {{"book", book}, {"time", when}});
    if (RecoveryCopy::BookChangedSince(orphan))
        text += B_TRANSLATE("\nThe phone book was saved again after these changes were "
                            "kept:\nrestoring puts them onto the book as it is now.");
    return text + B_TRANSLATE("\nDo you want to restore them?");
}

std::string Reason(int error) {
    std::string text = strerror(error);
    if (!text.empty()) text[0] = char(tolower(text[0]));
    return text;
}

// A copy that could not be written is said once, with why; it is tried again at every tick.
void TellOfFailure() {
    State& s = state();
    int error = s.copy->Error();
    if (error == 0) {
        s.told = false;
        return;
    }
    s.written = history.Changes() - 1; // write again at the next tick
    if (s.told) return;
    s.told = true;
    ShowInfoAlert(BTranslateFormat("Vindara could not keep a copy of your unsaved changes "
                                   "in\n%folder%\n(%why%), so a crash would lose them.\nIt "
                                   "keeps trying; saving the phone book keeps them for good.",
                                   {{"folder", UserDataFolder(false)}, {"why", Reason(error)}})
                      .c_str());
}

} // namespace

void Recovery::Start(BLooper* ticks) {
    State& s = state();
    s.copy = std::make_unique<RecoveryCopy>(UserDataFolder(true));
    s.written = history.Changes();
    s.any = false;
    BMessage tick(MSG_RECOVERY_TICK);
    s.ticks = std::make_unique<BMessageRunner>(ticks, &tick, kTick);
}

void Recovery::Stop() {
    State& s = state();
    s.ticks.reset();
    Keep(); // a saved book leaves no copy behind
    s.copy.reset();
}

void Recovery::Keep() {
    State& s = state();
    if (!s.copy) return;
    if (Saved) {
        if (s.any) s.copy->Remove();
        s.any = false;
        s.written = history.Changes();
        return;
    }
    TellOfFailure();
    if (s.written == history.Changes()) return; // nothing new since the copy (or the start)
    s.copy->Write(*database);
    s.written = history.Changes();
    s.any = true;
}

void Recovery::KeepNow() {
    State& s = state();
    if (!s.copy) return;
    if (Saved) {
        Keep();
        return;
    }
    s.copy->Write(*database, true);
    s.written = history.Changes();
    s.any = true;
}

void Recovery::Forget() {
    State& s = state();
    if (!s.copy) return;
    s.copy->Remove();
    s.any = false;
    s.written = history.Changes();
}

void Recovery::Flush() {
    if (state().copy) state().copy->Flush();
}

const char* Recovery::ContactsFile() {
    State& s = state();
    return s.copy ? s.copy->ContactsFile().c_str() : "";
}

void Recovery::OfferLeftWork() {
    State& s = state();
    if (!s.copy) return;
    std::vector<RecoveryCopy::Orphan> left = RecoveryCopy::FindOrphans(UserDataFolder(false));
    // The newest copy that no other running copy of the program is offering right now; it is
    // held while the question waits.
    std::unique_ptr<RecoveryCopy::Claim> claim;
    const RecoveryCopy::Orphan* offered = nullptr;
    for (const RecoveryCopy::Orphan& orphan : left)
        if ((claim = RecoveryCopy::ClaimOrphan(orphan))) {
            offered = &orphan;
            break;
        }
    if (!offered) return;
    const RecoveryCopy::Orphan& newest = *offered;
    // "Later" comes first and takes Escape: an answer that loses nothing.
    BAlert* alert =
        new BAlert("", Question(newest).c_str(), B_TRANSLATE("Later"), B_TRANSLATE("Discard"),
                   B_TRANSLATE("Restore"), B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
    alert->SetShortcut(0, B_ESCAPE);
    alert->SetDefaultButton(2);
    switch (alert->Go()) {
    case 1:
        RecoveryCopy::Discard(newest);
        break;
    case 2: {
        if (!RecoveryCopy::Restore(newest, *database)) break;
        // The kept changes go onto the book as it is now, never in its place.
        SaveReport merged = PhoneBookFile::MergeFile(*database);
        BookChange::Replaced(false); // the window rebuilds its rows
        KeepNow(); // this run's copy holds the work before the old one goes
        if (s.copy->Exists() && s.copy->Error() == 0) RecoveryCopy::Discard(newest);
        if (merged.merged) ShowInfoAlert(MergeNotice(merged.counts).c_str());
        break;
    }
    default:
        break;
    }
}
