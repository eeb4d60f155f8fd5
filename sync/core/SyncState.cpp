#include "SyncState.h"

#include "ascii.h"
#include "file_io.h"

#include <charconv>
#include <string_view>

// The file is text, one "key value" per line; values escape backslash, line ends and other
// control bytes, so any byte survives. A card runs from "card" to "end".

namespace {

constexpr std::string_view kMagic = "vindara-sync 1";

void PutEscaped(FileSink& out, std::string_view value) {
    static const char* hex = "0123456789abcdef";
    size_t run = 0;
    for (size_t i = 0; i < value.size(); i++) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '\\' && c != 0x7f) continue;
        out.Append(value.data() + run, i - run);
        run = i + 1;
        if (c == '\\')
            out.Append("\\\\", 2);
        else if (c == '\n')
            out.Append("\\n", 2);
        else if (c == '\r')
            out.Append("\\r", 2);
        else {
            char esc[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
            out.Append(esc, 4);
        }
    }
    out.Append(value.data() + run, value.size() - run);
}

void PutLine(FileSink& out, std::string_view key, std::string_view value) {
    out.Append(key.data(), key.size());
    out.Append(' ');
    PutEscaped(out, value);
    out.Append('\n');
}

bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); i++) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            if (i + 2 >= in.size()) return false;
            int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::string SyncState::PathFor(const std::string& book) {
    return book + ".sync";
}

bool SyncState::Load(const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadOutsideFile(path.c_str(), kPhoneBookLimit, bytes)) {
        if (error) *error = "no sync account is set up for this phone book";
        return false;
    }
    SyncState s;
    std::string_view rest(bytes);
    int lineNo = 0;
    SyncedCard* card = nullptr;
    std::string value;
    auto fail = [&](const char* why) {
        if (error)
            *error =
                "the sync state file is damaged (line " + std::to_string(lineNo) + ": " + why + ")";
        return false;
    };
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        lineNo++;
        if (lineNo == 1) {
            if (line != kMagic) return fail("not a sync state file");
            continue;
        }
        size_t sp = line.find(' ');
        std::string_view key = line.substr(0, sp);
        if (!Unescape(sp == std::string_view::npos ? std::string_view{} : line.substr(sp + 1),
                      value))
            return fail("bad escape");
        if (key == "card") {
            if (card) return fail("card inside a card");
            card = &s.cards.emplace_back();
        } else if (key == "end") {
            if (!card) return fail("end outside a card");
            if (card->href.empty()) return fail("card without href");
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
                if (value.size() != 1) return fail("bad location");
                card->contact.location = value[0];
            } else if (key == "note")
                card->contact.note = value;
            else if (key == "vcard")
                card->vcard = value;
            else if (key == "hidden")
                card->shown = false;
            // Unknown keys are left for a later version of the program.
        } else if (key == "server")
            s.account.server = value;
        else if (key == "user")
            s.account.user = value;
        else if (key == "password-command")
            s.account.passwordCommand = value;
        else if (key == "certificate")
            s.account.certificate = value;
        else if (key == "interval") {
            int n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || n < 0) return fail("bad interval");
            s.account.intervalMinutes = n;
        } else if (key == "addressbook")
            s.addressBook = value;
        else if (key == "token")
            s.syncToken = value;
        else if (key == "no-sync-collection")
            s.noSyncCollection = true;
    }
    if (lineNo == 0) return fail("empty");
    if (card) return fail("the last card is cut short");
    *this = std::move(s);
    return true;
}

bool SyncState::Save(const std::string& path, std::string* error) const {
    ReplaceResult r = ReplaceFile(path.c_str(), [this](FileSink& out) {
        out.Append(kMagic.data(), kMagic.size());
        out.Append('\n');
        PutLine(out, "server", account.server);
        PutLine(out, "user", account.user);
        if (!account.passwordCommand.empty())
            PutLine(out, "password-command", account.passwordCommand);
        if (!account.certificate.empty()) PutLine(out, "certificate", account.certificate);
        PutLine(out, "interval", std::to_string(account.intervalMinutes));
        if (!addressBook.empty()) PutLine(out, "addressbook", addressBook);
        if (!syncToken.empty()) PutLine(out, "token", syncToken);
        if (noSyncCollection) out.Append("no-sync-collection\n", 19);
        for (const SyncedCard& c : cards) {
            out.Append("card\n", 5);
            PutLine(out, "href", c.href);
            PutLine(out, "etag", c.etag);
            PutLine(out, "uid", c.uid);
            if (!c.shown) out.Append("hidden\n", 7);
            PutLine(out, "name", c.contact.name);
            PutLine(out, "tel", c.contact.tel);
            PutLine(out, "location", std::string_view(&c.contact.location, 1));
            PutLine(out, "note", c.contact.note);
            PutLine(out, "vcard", c.vcard);
            out.Append("end\n", 4);
        }
    });
    if (r == ReplaceResult::Written) return true;
    if (error) *error = "the sync state file " + path + " could not be written";
    return false;
}
