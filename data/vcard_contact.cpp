// The mapping between a vCard and a phone book contact, and writing a contact as a card.
#include "vcard_contact.h"

#include "ascii.h"
#include "base64.h"
#include "charset.h"
#include "translate.h"
#include "vcard_details.h"

#include <cstdlib>
#include <cstring>

using vcard::Card;
using vcard::Property;

using namespace std::literals;

namespace {

// Stored as the number of a contact without one, and known again by the exports.
constexpr const char* kNoNumber = NOT_TRANSLATED("No phone number");
constexpr const char* kProductId = "-//Vindara//Vindara 1.0//EN";

// How preferred a TEL is: PREF=n gives n, a "pref" type 1; 0 when it is not preferred.
int PreferenceOf(const Property& tel) {
    if (const vcard::Parameter* pref = tel.Find("PREF")) {
        int n = pref->values.empty() ? 1 : atoi(pref->values.front().c_str());
        return n >= 1 && n <= 100 ? n : 100;
    }
    return tel.HasType("pref") ? 1 : 0;
}

bool IsFaxOrPager(const Property& tel) {
    return tel.HasType("fax") || tel.HasType("pager");
}

std::string NameOf(const Card& card) {
    if (const Property* fn = card.Find("FN")) {
        std::string name = fn->Exact(fn->Text(true));
        if (!name.empty()) return name;
    }
    if (const Property* n = card.Find("N")) {
        std::vector<std::string> parts = n->Components();
        parts.resize(5);
        std::string name;
        for (int i : {3, 1, 2, 0, 4}) {
            if (parts[i].empty()) continue;
            if (!name.empty()) name += ' ';
            name += parts[i];
        }
        if (!name.empty()) return name;
    }
    if (const Property* org = card.Find("ORG")) {
        std::vector<std::string> parts = org->Components();
        if (!parts.empty() && !parts.front().empty()) return parts.front();
    }
    for (const Property& p : card.properties) {
        if (p.name != "EMAIL"sv) continue;
        std::string email = p.Text(true);
        if (!email.empty()) return email;
    }
    return "";
}

// Splits a name into the family name (its last word) and the rest.
void SplitName(std::string_view name, std::string_view& family, std::string_view& given) {
    size_t start = name.find_first_not_of(' ');
    size_t end = name.find_last_not_of(' ');
    if (start == std::string_view::npos) {
        family = given = {};
        return;
    }
    std::string_view trimmed = name.substr(start, end - start + 1);
    size_t space = trimmed.rfind(' ');
    if (space == std::string_view::npos) {
        family = trimmed;
        given = {};
        return;
    }
    family = trimmed.substr(space + 1);
    given = trimmed.substr(0, trimmed.find_last_not_of(' ', space) + 1);
}

std::string StructuredName(std::string_view name) {
    std::string converted = IsValidUtf8(name) ? std::string() : Utf8OrWindows1252(name);
    std::string_view text = converted.empty() ? name : converted;
    std::string_view family, given;
    SplitName(text, family, given);
    return vcard::Escape(family) + ";" + vcard::Escape(given) + ";;;";
}

// Gives p the text bytes as its value: escaped UTF-8, and where bytes are not UTF-8, their
// Windows-1252 reading with the bytes themselves in X-VINDARA-BYTES. No encoding or character
// set of an old value applies any more.
void SetExactText(Property& p, std::string_view bytes) {
    std::erase_if(p.parameters, [](const vcard::Parameter& param) {
        return param.name == "ENCODING"sv || param.name == "CHARSET"sv ||
               param.name == vcard::kBytesParameter;
    });
    if (IsValidUtf8(bytes)) {
        p.value = vcard::Escape(bytes);
        return;
    }
    p.value = vcard::Escape(Utf8OrWindows1252(bytes));
    p.parameters.push_back({vcard::kBytesParameter, {Base64Encoded(bytes)}});
}

Property MakeProperty(const char* name, std::string value) {
    Property p;
    p.name = name;
    p.value = std::move(value);
    return p;
}

Property TextProperty(const char* name, std::string_view bytes) {
    Property p;
    p.name = name;
    SetExactText(p, bytes);
    return p;
}

// A number that reads like a URI must not lose its "tel:" on the way back.
void MarkAsText(Property& tel, std::string_view number, vcard::Version v) {
    std::erase_if(tel.parameters, [](const vcard::Parameter& p) { return p.name == "VALUE"sv; });
    if (v == vcard::Version::V4 || StartsWithNoCase(number, "tel:"))
        tel.parameters.push_back({"VALUE", {"text"}});
}

Property TelProperty(const VCardContact& c, vcard::Version v) {
    Property tel;
    tel.name = "TEL";
    tel.parameters.push_back({"TYPE", {c.location == 'w' ? "work" : "home", "voice"}});
    MarkAsText(tel, c.tel, v);
    SetExactText(tel, c.tel);
    return tel;
}

void SetWorkOrHome(Property& tel, char location) {
    const char* wanted = location == 'w' ? "work" : "home";
    const char* other = location == 'w' ? "home" : "work";
    if (tel.HasType(wanted) && !tel.HasType(other)) return;
    for (vcard::Parameter& param : tel.parameters) {
        if (param.name != "TYPE"sv) continue;
        std::erase_if(param.values, [&](const std::string& t) { return EqualNoCase(t, other); });
        if (!tel.HasType(wanted)) param.values.insert(param.values.begin(), wanted);
        return;
    }
    tel.parameters.push_back({"TYPE", {wanted}});
}

// The card's note brought up to date with note: a detail line that is still there keeps its
// property as it is, one that is gone takes its property along, a new one adds its property,
// and the rest is the first NOTE (further NOTEs go).
void UpdateNote(Card& card, std::string_view note, vcard::Version v) {
    int chosen = ChosenTel(card);
    std::vector<std::string> shown(card.properties.size());
    for (size_t i = 0; i < card.properties.size(); i++)
        if (int(i) != chosen) shown[i] = DetailLine(card.properties[i]);
    std::vector<long> lineOf(card.properties.size(), -1);
    std::vector<Property> added;
    std::vector<size_t> addedLines;
    std::string text;
    size_t textLines = 0;
    long lastText = -1;
    size_t at = 0;
    for (size_t line = 0; !note.empty() && at <= note.size(); line++) {
        size_t end = std::min(note.find('\n', at), note.size());
        std::string_view l = note.substr(at, end - at);
        at = end + 1;
        size_t k = 0;
        while (k < shown.size() && (lineOf[k] >= 0 || shown[k].empty() || shown[k] != l))
            k++;
        if (k < shown.size()) {
            lineOf[k] = long(line);
        } else if (std::optional<Property> p = PropertyOfLine(l, v)) {
            added.push_back(std::move(*p));
            addedLines.push_back(line);
        } else {
            text += (textLines++ ? "\n" : "") + std::string(l);
            lastText = long(line);
        }
    }
    std::vector<Property> kept;
    std::vector<size_t> keptLines;
    std::vector<bool> isDetail;
    bool placed = false;
    for (size_t i = 0; i < card.properties.size(); i++) {
        Property& p = card.properties[i];
        if (!shown[i].empty() && lineOf[i] < 0) continue; // its line was taken out
        if (p.name == "NOTE"sv) {
            if (placed || textLines == 0) continue;
            SetExactText(p, text);
            placed = true;
        }
        isDetail.push_back(!shown[i].empty());
        keptLines.push_back(shown[i].empty() ? 0 : size_t(lineOf[i]));
        kept.push_back(std::move(p));
    }
    for (size_t i = 0; i < added.size(); i++) {
        isDetail.push_back(true);
        keptLines.push_back(addedLines[i]);
        kept.push_back(std::move(added[i]));
    }
    if (!placed && textLines > 0) {
        isDetail.push_back(false);
        keptLines.push_back(0);
        kept.push_back(TextProperty("NOTE", text));
    }
    card.properties = std::move(kept);
    std::vector<Property*> details;
    std::vector<size_t> lines;
    for (size_t i = 0; i < card.properties.size(); i++) {
        if (!isDetail[i]) continue;
        details.push_back(&card.properties[i]);
        lines.push_back(keptLines[i]);
    }
    PlaceDetails(details, lines, lastText, textLines == 1 && text.empty());
}

} // namespace

int ChosenTel(const Card& card) {
    int best = -1, bestPref = 0, firstPlain = -1, first = -1;
    for (size_t i = 0; i < card.properties.size(); i++) {
        const Property& p = card.properties[i];
        if (p.name != "TEL"sv) continue;
        if (first < 0) first = int(i);
        if (firstPlain < 0 && !IsFaxOrPager(p)) firstPlain = int(i);
        int pref = PreferenceOf(p);
        if (pref > 0 && (best < 0 || pref < bestPref)) best = int(i), bestPref = pref;
    }
    if (best >= 0) return best;
    return firstPlain >= 0 ? firstPlain : first;
}

std::optional<VCardContact> ContactOfCard(const Card& card) {
    VCardContact c;
    c.name = NameOf(card);
    int chosen = ChosenTel(card);
    if (chosen >= 0) {
        const Property& tel = card.properties[chosen];
        c.tel = NumberOf(tel);
        c.location = tel.HasType("work") ? 'w' : 'h';
    }
    if (c.name.empty() && c.tel.empty()) return std::nullopt;
    if (c.tel.empty()) c.tel = kNoNumber;
    c.note = NoteOfCard(card, chosen);
    return c;
}

// "NAME[;params]:text" of a text this program writes: escaped UTF-8, and where the bytes are
// not UTF-8 their Windows-1252 reading with the bytes in X-VINDARA-BYTES (as SetExactText).
void AppendTextLine(std::string& out, std::string& line, std::string_view head,
                    std::string_view bytes) {
    line.assign(head);
    if (IsValidUtf8(bytes)) {
        line += ':';
        line += vcard::Escape(bytes);
    } else {
        line += ';';
        line += vcard::kBytesParameter;
        line += '=';
        line += Base64Encoded(bytes);
        line += ':';
        line += vcard::Escape(Utf8OrWindows1252(bytes));
    }
    vcard::AppendLine(out, line);
}

void AppendCardOfContact(std::string& out, const VCardContact& c, std::string_view uid,
                         vcard::Version v) {
    // Written line by line rather than as a Card: an export makes one per contact. The lines
    // are the ones TextProperty, TelProperty and WriteCard give.
    thread_local std::string line;
    bool four = v == vcard::Version::V4;
    out += four ? "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:" : "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:";
    out += kProductId;
    out += "\r\n";
    line.assign("UID:");
    line += uid;
    vcard::AppendLine(out, line);
    AppendTextLine(out, line, "FN", c.name);
    line.assign("N:");
    line += StructuredName(c.name);
    vcard::AppendLine(out, line);
    std::string head = c.location == 'w' ? "TEL;TYPE=work,voice" : "TEL;TYPE=home,voice";
    if (four || StartsWithNoCase(c.tel, "tel:")) head += ";VALUE=text";
    AppendTextLine(out, line, head, c.tel);
    SplitNote note = SplitNoteOf(c.note, v);
    for (const Property& p : note.details)
        vcard::AppendProperty(out, p);
    if (note.hasText) AppendTextLine(out, line, "NOTE", note.text);
    out += "END:VCARD\r\n";
}

std::string CardOfContact(const VCardContact& c, std::string_view uid, vcard::Version v) {
    std::string out;
    AppendCardOfContact(out, c, uid, v);
    return out;
}

std::string StableUid(std::string_view name, std::string_view tel, uint32_t occurrence) {
    // Two FNV-1a hashes with different starts give the 128 bits of a UUID (version 8).
    auto hash = [&](uint64_t h) {
        auto mix = [&](unsigned char byte) {
            h ^= byte;
            h *= 0x100000001b3ULL;
        };
        for (char ch : name)
            mix(ch);
        mix(0);
        for (char ch : tel)
            mix(ch);
        mix(0);
        for (int i = 0; i < 4; i++)
            mix(occurrence >> (8 * i));
        return h;
    };
    uint64_t hi = hash(0xcbf29ce484222325ULL), lo = hash(0x84222325cbf29ce4ULL);
    hi = (hi & ~0xF000ULL) | 0x8000ULL;                        // version 8
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // RFC variant
    // "urn:uuid:" and 8-4-4-4-12 hex digits, written by hand: an export makes one per contact.
    static const char* hex = "0123456789abcdef";
    std::string text = "urn:uuid:";
    text.reserve(45);
    auto digits = [&](uint64_t v, int count) {
        for (int i = count - 1; i >= 0; i--)
            text += hex[(v >> (4 * i)) & 15];
    };
    digits(hi >> 32, 8);
    text += '-';
    digits(hi >> 16, 4);
    text += '-';
    digits(hi, 4);
    text += '-';
    digits(lo >> 48, 4);
    text += '-';
    digits(lo, 12);
    return text;
}

void UpdateCard(Card& card, const VCardContact& contact) {
    std::optional<VCardContact> old = ContactOfCard(card);
    int chosen = ChosenTel(card);
    vcard::Version v = card.version == "4.0"sv ? vcard::Version::V4 : vcard::Version::V3;

    if (!old || old->name != contact.name) {
        Property* fn = nullptr;
        Property* n = nullptr;
        for (Property& p : card.properties) {
            if (p.name == "FN"sv && !fn) fn = &p;
            if (p.name == "N"sv && !n) n = &p;
        }
        if (fn)
            SetExactText(*fn, contact.name);
        else
            card.properties.push_back(TextProperty("FN", contact.name));
        if (n) {
            SetExactText(*n, "");
            n->value = StructuredName(contact.name);
        } else {
            card.properties.push_back(MakeProperty("N", StructuredName(contact.name)));
        }
    }

    if (chosen < 0) {
        if (contact.tel != kNoNumber) card.properties.push_back(TelProperty(contact, v));
    } else if (!old || old->tel != contact.tel || old->location != contact.location) {
        Property& tel = card.properties[chosen];
        if (!old || old->tel != contact.tel) {
            MarkAsText(tel, contact.tel, v);
            SetExactText(tel, contact.tel);
        }
        SetWorkOrHome(tel, contact.location);
    }

    if (!old || old->note != contact.note) UpdateNote(card, contact.note, v);
}
