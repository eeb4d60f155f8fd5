// The mapping between a vCard and a phone book contact, and writing a contact as a card.
#include "vcard_contact.h"

#include "ascii.h"
#include "phone_uri.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using vcard::Card;
using vcard::Property;

namespace {

constexpr const char* kNoNumber = "No phone number";
constexpr const char* kProductId = "-//Vindara//Vindara 1.0//EN";

bool ValueIs(const Property& p, std::string_view type) {
    const vcard::Parameter* v = p.Find("VALUE");
    if (!v) return false;
    for (const std::string& s : v->values)
        if (EqualNoCase(s, type)) return true;
    return false;
}

// A number as it reads: a tel: URI ("tel:+1-555-0100;ext=42") loses its scheme and its
// parameters, except an extension.
std::string NumberOf(const Property& tel) {
    std::string text = tel.Text(true);
    bool uri = ValueIs(tel, "uri") || (!ValueIs(tel, "text") && StartsWithNoCase(text, "tel:"));
    if (!uri || !StartsWithNoCase(text, "tel:")) return text;
    return NumberOfPhoneUri(text);
}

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

// The types a person cares about, for a note line: "work, cell".
std::string TypesOf(const Property& p) {
    const vcard::Parameter* types = p.Find("TYPE");
    std::string out;
    if (!types) return out;
    for (const std::string& t : types->values) {
        std::string lower;
        for (char c : t)
            lower += AsciiLower(c);
        if (lower == "pref" || lower == "voice" || lower == "internet" || lower == "x400") continue;
        if (!out.empty()) out += ", ";
        out += lower;
    }
    return out;
}

std::string JoinedParts(const Property& p, const char* separator) {
    std::string out;
    for (const std::string& part : p.Components()) {
        if (part.empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

std::string DetailLine(const Property& p) {
    const char* label = nullptr;
    std::string value;
    bool typed = false;
    if (p.name == "TEL") {
        label = "Phone", value = NumberOf(p), typed = true;
    } else if (p.name == "EMAIL") {
        label = "Email", value = p.Text(true), typed = true;
    } else if (p.name == "ADR") {
        label = "Address", value = JoinedParts(p, ", "), typed = true;
    } else if (p.name == "ORG") {
        label = "Organization", value = JoinedParts(p, ", ");
    } else if (p.name == "TITLE") {
        label = "Title", value = p.Text(true);
    } else if (p.name == "BDAY") {
        label = "Birthday", value = p.Text(true);
    } else if (p.name == "URL") {
        label = "Web", value = p.Text(true);
    }
    if (!label || value.empty()) return "";
    std::string types = typed ? TypesOf(p) : "";
    return std::string(label) + (types.empty() ? "" : " (" + types + ")") + ": " + value;
}

// The note lines of every detail but the chosen number, one per line.
std::string Details(const Card& card, int chosen) {
    std::string out;
    for (size_t i = 0; i < card.properties.size(); i++) {
        if (int(i) == chosen) continue;
        std::string line = DetailLine(card.properties[i]);
        if (line.empty()) continue;
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

std::string NameOf(const Card& card) {
    if (const Property* fn = card.Find("FN")) {
        std::string name = fn->Text(true);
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
        if (p.name != "EMAIL") continue;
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
    std::string_view family, given;
    SplitName(name, family, given);
    return vcard::Escape(family) + ";" + vcard::Escape(given) + ";;;";
}

Property MakeProperty(const char* name, std::string value) {
    Property p;
    p.name = name;
    p.value = std::move(value);
    return p;
}

Property TelProperty(const VCardContact& c, vcard::Version v) {
    Property tel = MakeProperty("TEL", vcard::Escape(c.tel));
    tel.parameters.push_back({"TYPE", {c.location == 'w' ? "work" : "home", "voice"}});
    // A number that reads like a URI must not lose its "tel:" on the way back.
    if (v == vcard::Version::V4 || StartsWithNoCase(c.tel, "tel:"))
        tel.parameters.push_back({"VALUE", {"text"}});
    return tel;
}

// A value this program writes into a card it did not make: no encoding or character set of
// the old value applies any more.
void SetText(Property& p, std::string value) {
    std::erase_if(p.parameters, [](const vcard::Parameter& param) {
        return param.name == "ENCODING" || param.name == "CHARSET";
    });
    p.value = std::move(value);
}

void SetWorkOrHome(Property& tel, char location) {
    const char* wanted = location == 'w' ? "work" : "home";
    const char* other = location == 'w' ? "home" : "work";
    if (tel.HasType(wanted) && !tel.HasType(other)) return;
    for (vcard::Parameter& param : tel.parameters) {
        if (param.name != "TYPE") continue;
        std::erase_if(param.values, [&](const std::string& t) { return EqualNoCase(t, other); });
        if (!tel.HasType(wanted)) param.values.insert(param.values.begin(), wanted);
        return;
    }
    tel.parameters.push_back({"TYPE", {wanted}});
}

} // namespace

int ChosenTel(const Card& card) {
    int best = -1, bestPref = 0, firstPlain = -1, first = -1;
    for (size_t i = 0; i < card.properties.size(); i++) {
        const Property& p = card.properties[i];
        if (p.name != "TEL") continue;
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
    for (const Property& p : card.properties) {
        if (p.name != "NOTE") continue;
        if (!c.note.empty()) c.note += '\n';
        c.note += p.Text();
    }
    std::string details = Details(card, chosen);
    if (!details.empty()) c.note += (c.note.empty() ? "" : "\n") + details;
    return c;
}

std::string CardOfContact(const VCardContact& c, std::string_view uid, vcard::Version v) {
    Card card;
    card.version = v == vcard::Version::V4 ? "4.0" : "3.0";
    card.properties.push_back(MakeProperty("PRODID", kProductId));
    card.properties.push_back(MakeProperty("UID", std::string(uid)));
    card.properties.push_back(MakeProperty("FN", vcard::Escape(c.name)));
    card.properties.push_back(MakeProperty("N", StructuredName(c.name)));
    card.properties.push_back(TelProperty(c, v));
    if (!c.note.empty()) card.properties.push_back(MakeProperty("NOTE", vcard::Escape(c.note)));
    return vcard::WriteCard(card);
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
    char text[64];
    snprintf(text, sizeof text, "urn:uuid:%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32),
             unsigned((hi >> 16) & 0xFFFF), unsigned(hi & 0xFFFF), unsigned(lo >> 48),
             static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
    return text;
}

void UpdateCard(Card& card, const VCardContact& contact) {
    std::optional<VCardContact> old = ContactOfCard(card);
    int chosen = ChosenTel(card);
    std::string details = Details(card, chosen);
    vcard::Version v = card.version == "4.0" ? vcard::Version::V4 : vcard::Version::V3;

    if (!old || old->name != contact.name) {
        Property* fn = nullptr;
        Property* n = nullptr;
        for (Property& p : card.properties) {
            if (p.name == "FN" && !fn) fn = &p;
            if (p.name == "N" && !n) n = &p;
        }
        if (fn)
            SetText(*fn, vcard::Escape(contact.name));
        else
            card.properties.push_back(MakeProperty("FN", vcard::Escape(contact.name)));
        if (n)
            SetText(*n, StructuredName(contact.name));
        else
            card.properties.push_back(MakeProperty("N", StructuredName(contact.name)));
    }

    if (chosen < 0) {
        if (contact.tel != kNoNumber) card.properties.push_back(TelProperty(contact, v));
    } else if (!old || old->tel != contact.tel || old->location != contact.location) {
        Property& tel = card.properties[chosen];
        if (!old || old->tel != contact.tel) {
            SetText(tel, vcard::Escape(contact.tel));
            std::erase_if(tel.parameters,
                          [](const vcard::Parameter& p) { return p.name == "VALUE"; });
            if (v == vcard::Version::V4 || StartsWithNoCase(contact.tel, "tel:"))
                tel.parameters.push_back({"VALUE", {"text"}});
        }
        SetWorkOrHome(tel, contact.location);
    }

    std::string_view note = contact.note;
    if (!details.empty() && note.size() >= details.size() &&
        note.substr(note.size() - details.size()) == details) {
        note.remove_suffix(details.size());
        if (!note.empty() && note.back() == '\n') note.remove_suffix(1);
    }
    // The first NOTE keeps its place and takes the whole note; further NOTEs go.
    bool placed = false;
    for (size_t i = 0; i < card.properties.size();) {
        Property& p = card.properties[i];
        if (p.name == "NOTE" && (placed || note.empty())) {
            card.properties.erase(card.properties.begin() + i);
            continue;
        }
        if (p.name == "NOTE") {
            SetText(p, vcard::Escape(note));
            placed = true;
        }
        i++;
    }
    if (!placed && !note.empty())
        card.properties.push_back(MakeProperty("NOTE", vcard::Escape(note)));
}
