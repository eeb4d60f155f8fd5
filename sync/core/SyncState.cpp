/*
 * Turns a sync state into lines of key and value, and back. Load goes line by line, and a pointer
 * to the open card decides whether a key belongs to that card or to the state as a whole. It
 * replaces the object only once the whole text has been accepted. Save writes the keys that Load
 * understands, except those of the earlier account, which are only read.
 */
#include "SyncState.h"

#include "KeyValueText.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "translate.h"

#include <charconv>
#include <string_view>

// The file is text in the form of KeyValueText.h. A card runs from "card" to "end".

namespace {

constexpr std::string_view kMagic = "vindara-sync 1";

} // namespace

std::string SyncState::PathFor(const std::string& book) {
    return book + ".sync";
}

bool SyncState::Load(const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadOutsideFile(path.c_str(), kPhoneBookLimit, bytes)) {
        if (error) *error = TRANSLATE("there is no sync state beside this phone book");
        return false;
    }
    // Parsed into a local state, so a file refused halfway leaves the caller's object as it was.
    SyncState s;
    std::string_view rest(bytes);
    int lineNo = 0;
    // Null between cards. It points into s.cards, which grows only while this is null, so the
    // vector never moves the card under it.
    SyncedCard* card = nullptr;
    std::string value;
    // Takes lineNo by reference, so the message names the line being read when it is called. The
    // reason is only marked at the call and translated here.
    auto fail = [&](const char* why) {
        if (error)
            *error = TranslateFormat(
                "the sync state file is damaged (line %line%: %why%)",
                {{"line", std::to_string(lineNo)}, {"why", TRANSLATE_NOCOLLECT(why)}});
        return false;
    };
    std::string_view key;
    while (!rest.empty()) {
        std::string_view line = NextLine(rest);
        lineNo++;
        if (lineNo == 1) {
            if (line != kMagic) return fail(TRANSLATE_MARK("not a sync state file"));
            continue;
        }
        if (!SplitLine(line, key, value)) return fail(TRANSLATE_MARK("bad escape"));
        if (key == "card") {
            if (card) return fail(TRANSLATE_MARK("card inside a card"));
            card = &s.cards.emplace_back();
        } else if (key == "end") {
            if (!card) return fail(TRANSLATE_MARK("end outside a card"));
            // The href is the one field a card must have; any other that is missing keeps its
            // default.
            if (card->href.empty()) return fail(TRANSLATE_MARK("card without href"));
            card = nullptr;
        } else if (card) {
            if (key == "href")
                card->href = value;
            else if (key == "etag")
                card->etag = value;
            else if (key == "uid")
                card->uid = value;
            else if (key == "name")
                card->contact.name = value;
            else if (key == "tel")
                card->contact.tel = value;
            else if (key == "location") {
                // Location is a single char, so an empty value must be refused before value[0] is
                // taken.
                if (value.size() != 1) return fail(TRANSLATE_MARK("bad location"));
                card->contact.location = value[0];
            } else if (key == "note")
                card->contact.note = value;
            else if (key == "vcard")
                card->vcard = value;
            else if (key == "hidden")
                card->shown = false;
            // Unknown keys are left for a later version of the program.
        } else if (key == "server")
            s.earlier.server = value;
        else if (key == "user")
            s.earlier.user = value;
        else if (key == "password-command")
            s.earlier.passwordCommand = value;
        else if (key == "certificate")
            s.earlier.certificate = value;
        else if (key == "interval") {
            int n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // A value without a number, or one too large for int, shows up in ec; 0 is accepted.
            if (ec != std::errc() || n < 0) return fail(TRANSLATE_MARK("bad interval"));
            s.earlier.intervalMinutes = n;
        } else if (key == "addressbook")
            s.addressBook = value;
        else if (key == "token")
            s.syncToken = value;
        else if (key == "no-sync-collection")
            s.noSyncCollection = true;
    }
    if (lineNo == 0) return fail(TRANSLATE_MARK("empty"));
    // A file that ends between "card" and "end" would otherwise yield a half-filled card.
    if (card) return fail(TRANSLATE_MARK("the last card is cut short"));
    // The address book is copied only when a server was read, so that an empty server still means
    // there is no earlier account.
    if (!s.earlier.server.empty()) s.earlier.addressBook = s.addressBook;
    *this = std::move(s);
    return true;
}

// Keys of the state go before the first card, because Load would take them for unknown card keys
// between "card" and "end".
bool SyncState::Save(const std::string& path, std::string* error) const {
    ReplaceResult r = ReplacePrivateFile(path.c_str(), [this](FileSink& out) {
        out.Append(kMagic.data(), kMagic.size());
        out.Append('\n');
        if (!addressBook.empty()) PutLine(out, "addressbook", addressBook);
        if (!syncToken.empty()) PutLine(out, "token", syncToken);
        // A flag is a bare key whose presence is the value. The count is the length of the literal
        // with its newline, here 18 + 1, and must change with the text.
        if (noSyncCollection) out.Append("no-sync-collection\n", 19);
        for (const SyncedCard& c : cards) {
            out.Append("card\n", 5);
            PutLine(out, "href", c.href);
            PutLine(out, "etag", c.etag);
            PutLine(out, "uid", c.uid);
            if (!c.shown) out.Append("hidden\n", 7);
            PutLine(out, "name", c.contact.name);
            PutLine(out, "tel", c.contact.tel);
            // Viewed as a text of exactly one byte, which is the size Load insists on.
            PutLine(out, "location", std::string_view(&c.contact.location, 1));
            PutLine(out, "note", c.contact.note);
            PutLine(out, "vcard", c.vcard);
            out.Append("end\n", 4);
        }
    });
    if (r == ReplaceResult::Written) return true;
    if (error)
        *error =
            TranslateFormat("the sync state file %file% could not be written", {{"file", path}});
    return false;
}
