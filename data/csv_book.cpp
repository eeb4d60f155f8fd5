/*
 * Turns spreadsheet rows into contacts and contacts into CSV rows. On import the bytes become
 * UTF-8, csv::Read hands over the records, and the first of them becomes a Layout that gives each
 * column a role. Each later row goes through ContactOf with that layout into a ContactBatch, which
 * is added to the book once all rows are read. This program's own layout takes a shorter path that
 * keeps texts as they are, so that what BookAsCsv writes can be read back. Column positions tie it
 * together: an index means the same column in the header, the layout and a row.
 */
#include "csv_book.h"

#include "ascii.h"
#include "charset.h"
#include "contact_batch.h"
#include "csv.h"
#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "translate.h"

#include <algorithm>
#include <optional>

namespace {

// Stored as the number of a contact without one, and known again by the exports.
constexpr const char* kNoNumber = NOT_TRANSLATED("No phone number");
// The "Phone" column is what LayoutOf knows this program's own files by, so renaming it here would
// send them down the path for foreign layouts.
constexpr const char* kHeader = "Name,Phone,Location,Note\r\n";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Takes off spaces and tabs only. Line breaks stay, so a cell of several lines keeps them until
// OneLine joins them.
std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

// What a column gives a contact.
enum class Role {
    None,
    Name,
    Prefix,
    First,
    Middle,
    Last,
    Suffix, // the name's parts, joined in this order
    Phone,
    PhoneType,
    Email,
    EmailType,
    Address,
    AddressType, // a whole address in one column
    AddressPart, // one part of an address spread over columns (Outlook)
    Organization,
    Title,
    Birthday,
    Web,
    Groups,
    Note,
    Location, // this program's HOME or WORK
};

// What the header says about one column. pair and group are indexes into Layout::columns, with -1
// for none; they hold for the cells of a row too.
struct Column {
    Role role = Role::None;
    std::string type; // a phone's, e-mail address's or address's type from the header
    int pair = -1;    // the column of a value's type ("Phone 1 - Type" for "Phone 1 - Value")
    int group = -1;   // for an address part: the column of the address's first part
};

// "Phone 2 - Value" -> ("phone", "2", "value"), as Google Contacts names its repeated columns.
bool SplitNumbered(std::string_view header, std::string& kind, std::string& n, std::string& what) {
    // For "phone 2 - value" the head is "phone 2", whose last space parts the kind from the
    // number. A header with a dash but no number, such as "a b - c", fails the digit test below
    // and is then compared as a plain name.
    size_t dash = header.find(" - ");
    if (dash == std::string_view::npos) return false;
    std::string_view head = header.substr(0, dash);
    size_t space = head.rfind(' ');
    if (space == std::string_view::npos) return false;
    kind = Lower(head.substr(0, space));
    n = std::string(head.substr(space + 1));
    what = Lower(header.substr(dash + 3));
    return !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
}

// The note-line type of a phone column named by Outlook: "Business Fax" -> "work, fax".
std::string OutlookPhoneType(std::string_view lower) {
    std::string type;
    // The order of the tests below is the order of the words: "home fax" gives "home, fax", and
    // "primary phone" gives an empty type.
    auto add = [&](const char* t) { type += (type.empty() ? "" : ", ") + std::string(t); };
    if (Has(lower, "business") || Has(lower, "company")) add("work");
    if (Has(lower, "home")) add("home");
    if (Has(lower, "mobile")) add("cell");
    if (Has(lower, "car")) add("car");
    if (Has(lower, "fax")) add("fax");
    if (Has(lower, "pager")) add("pager");
    if (Has(lower, "assistant")) add("assistant");
    if (Has(lower, "isdn")) add("isdn");
    if (Has(lower, "tty")) add("textphone");
    return type;
}

// The header row as ContactOf uses it, made once per file by LayoutOf. columns has one entry per
// header cell, unknown ones with Role::None, so positions are not shifted by columns that are
// passed over.
struct Layout {
    std::vector<Column> columns;
    bool own = false; // this program's own layout: texts as they are
    bool known = false;
};

// Works in three steps: it looks for a column named just "Phone", which marks this program's own
// layout; gives each column its role, linking type columns and address parts by index; then checks
// that some column can identify a contact. The own layout has to be settled first, since it
// decides how every header is read.
Layout LayoutOf(const std::vector<std::string>& header) {
    Layout layout;
    layout.columns.resize(header.size());
    for (const std::string& h : header)
        if (Lower(Trimmed(h)) == "phone") layout.own = true;
    // These two lists serve only while the header is read; what they find is kept in pair and
    // group.
    std::vector<std::pair<std::string, int>> typeColumns;   // "phone 1" -> its type column
    std::vector<std::pair<std::string, int>> addressStarts; // "business" -> its first part
    for (size_t i = 0; i < header.size(); i++) {
        std::string h = Lower(Trimmed(header[i]));
        Column& c = layout.columns[i];
        std::string kind, n, what;
        if (layout.own) {
            if (h == "name")
                c.role = Role::Name;
            else if (h == "phone")
                c.role = Role::Phone;
            else if (h == "location")
                c.role = Role::Location;
            else if (h == "note" || h == "notes")
                c.role = Role::Note;
        } else if (SplitNumbered(h, kind, n, what)) {
            bool type = what == "type" || what == "label";
            // The key has the kind as well as the number, so "phone 1 - type" is not taken for the
            // type of "address 1 - formatted".
            std::string key = kind + " " + n;
            if (kind == "phone")
                c.role = type ? Role::PhoneType : what == "value" ? Role::Phone : Role::None;
            else if (kind == "e-mail" || kind == "email")
                c.role = type ? Role::EmailType : what == "value" ? Role::Email : Role::None;
            else if (kind == "address")
                c.role = type                  ? Role::AddressType
                         : what == "formatted" ? Role::Address
                                               : Role::None;
            else if (kind == "website")
                c.role = what == "value" ? Role::Web : Role::None;
            else if (kind == "organization")
                c.role = what == "name"    ? Role::Organization
                         : what == "title" ? Role::Title
                                           : Role::None;
            // A value column looks back among the type columns already seen, so a type has to
            // stand before its value to be paired. With "Phone 1 - Type" in column 4 and "Phone 1
            // - Value" in column 5, column 5 gets pair 4.
            if (type)
                typeColumns.push_back({key, int(i)});
            else
                for (auto& [k, column] : typeColumns)
                    if (k == key) c.pair = column;
        } else if (h == "name" || h == NOT_TRANSLATED("display name") ||
                   h == NOT_TRANSLATED("full name")) {
            c.role = Role::Name;
        } else if (h == NOT_TRANSLATED("name prefix") || h == "title" || h == "prefix") {
            // Outlook's "Title" is the name's prefix; its job title is "Job Title".
            c.role = Role::Prefix;
        } else if (h == NOT_TRANSLATED("first name") || h == NOT_TRANSLATED("given name")) {
            c.role = Role::First;
        } else if (h == NOT_TRANSLATED("middle name") || h == NOT_TRANSLATED("additional name")) {
            c.role = Role::Middle;
        } else if (h == NOT_TRANSLATED("last name") || h == NOT_TRANSLATED("family name")) {
            c.role = Role::Last;
        } else if (h == NOT_TRANSLATED("name suffix") || h == "suffix") {
            c.role = Role::Suffix;
        } else if (h == "company" || h == NOT_TRANSLATED("organization name") ||
                   h == "organization") {
            c.role = Role::Organization;
        } else if (h == NOT_TRANSLATED("job title") || h == NOT_TRANSLATED("organization title")) {
            c.role = Role::Title;
        } else if (h == "birthday") {
            c.role = Role::Birthday;
        } else if (h == NOT_TRANSLATED("web page") || h == "website" ||
                   h == NOT_TRANSLATED("personal web page")) {
            c.role = Role::Web;
        } else if (h == "notes" || h == "note") {
            c.role = Role::Note;
        } else if (h == "categories" || h == NOT_TRANSLATED("group membership") || h == "labels") {
            c.role = Role::Groups;
        } else if (Has(h, "phone") || Has(h, "fax") || h == "pager" || h == "callback" ||
                   h == "isdn" || h == "telex") {
            // This test has to come before the one for address parts: "home phone" starts with
            // "home" too, and there it would be left without a role.
            c.role = Role::Phone;
            c.type = OutlookPhoneType(h);
        } else if (h.rfind("e-mail", 0) == 0 && Has(h, "address")) {
            // "E-mail 2 Address" comes here, while "E-mail 2 Display Name" lacks the word address
            // and stays without a role.
            c.role = Role::Email;
        } else if (size_t space = h.find(' ');
                   space != std::string::npos &&
                   (h.compare(0, space, "business") == 0 || h.compare(0, space, "home") == 0 ||
                    h.compare(0, space, "other") == 0)) {
            std::string part = h.substr(space + 1);
            bool isPart = part.rfind("street", 0) == 0 || part == "city" || part == "state" ||
                          part == NOT_TRANSLATED("postal code") || part == "country/region" ||
                          part == "country" || part == NOT_TRANSLATED("po box");
            // A header such as "home anniversary" starts with a place but names no address part;
            // it keeps Role::None.
            if (!isPart) continue;
            std::string place = h.substr(0, space);
            c.role = Role::AddressPart;
            c.type = place == "business" ? "work" : place == "home" ? "home" : "";
            for (auto& [p, first] : addressStarts)
                if (p == place) c.group = first;
            // The first part seen of a place points at itself, and the later ones point back at
            // it. With "Business Street" in column 8 and "Business City" in column 9, both have
            // group 8, while the "Home" columns form a group of their own.
            if (c.group < 0) {
                c.group = int(i);
                addressStarts.push_back({place, int(i)});
            }
        }
    }
    // A header with none of these roles, only notes or addresses for instance, is not taken for a
    // contact table. This program's own layout passes by its phone column.
    for (const Column& c : layout.columns)
        layout.known = layout.known || c.role == Role::Name || c.role == Role::Phone ||
                       c.role == Role::First || c.role == Role::Last || c.role == Role::Email ||
                       c.role == Role::Organization;
    return layout;
}

// Google Contacts puts several values of one kind in one cell: "a ::: b".
std::vector<std::string> ValuesOf(std::string_view cell) {
    std::vector<std::string> values;
    while (true) {
        size_t at = cell.find(" ::: ");
        // Without a separator at is npos, and substr then takes the whole rest, so the last value
        // goes the same way as the others. Blank values are dropped.
        std::string value = Trimmed(cell.substr(0, at));
        if (!value.empty()) values.push_back(value);
        if (at == std::string_view::npos) break;
        cell.remove_prefix(at + 5);
    }
    return values;
}

// A type as the note line shows it: "* Mobile" -> "cell".
std::string NoteType(std::string_view raw) {
    std::string type = Lower(Trimmed(raw));
    // The mark goes first, so that "* Mobile" and "Mobile" both reach the comparisons below as
    // "mobile".
    if (type.rfind("* ", 0) == 0) type.erase(0, 2);
    if (type == "mobile") return "cell";
    if (type == "business") return "work";
    // An empty type makes Line leave out the brackets: "Phone: 555" instead of "Phone (other):
    // 555".
    if (type == "other") return "";
    return type;
}

// Looks for the words anywhere in the type, since it may be a list from the header ("work, fax")
// or a label from a cell ("home fax").
bool IsFaxOrPager(std::string_view type) {
    return Has(type, "fax") || Has(type, "pager");
}

// NoteType changes "business" to "work" only when it is the whole label; a label such as "business
// line" is caught here.
bool IsWork(std::string_view type) {
    return Has(type, "work") || Has(type, "business") || Has(type, "company");
}

std::string Line(const char* label, const std::string& type, const std::string& value) {
    return std::string(label) + (type.empty() ? "" : " (" + type + ")") + ": " + value;
}

// Address lines and a cell's line breaks become one line: "12 Main St, Springfield".
std::string OneLine(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        // When no break is left, end is npos and the count reaches past the text, which substr
        // cuts to its end. CR LF gives an empty part between its two characters, and that is not
        // joined.
        std::string part = Trimmed(text.substr(start, end - start));
        if (!part.empty()) out += (out.empty() ? "" : ", ") + part;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// A contact on its way from a row to the batch. Its location is HOME unless the row says
// otherwise.
struct Contact {
    std::string name, tel, note;
    char location = 'h';
};

char LocationOf(const std::string& text) {
    std::string lower = Lower(Trimmed(text));
    if (lower == "work" || lower == "w") return 'w';
    if (lower == "home" || lower == "h" || text.empty()) return 'h';
    // BookAsCsv writes a location other than 'h' and 'w' as its single character, and this reads
    // it back. Longer unknown words count as HOME.
    return text.size() == 1 ? text[0] : 'h';
}

// Copies the cells without trimming, so spaces and line breaks in an exported text survive. Cells
// beyond the header are not looked at, and columns missing from a short row keep the defaults.
std::optional<Contact> OwnContactOf(const Layout& layout, const std::vector<std::string>& row) {
    Contact c;
    bool any = false;
    for (size_t i = 0; i < row.size() && i < layout.columns.size(); i++) {
        any = any || !row[i].empty();
        switch (layout.columns[i].role) {
        case Role::Name:
            c.name = row[i];
            break;
        case Role::Phone:
            c.tel = row[i];
            break;
        case Role::Location:
            c.location = LocationOf(row[i]);
            break;
        case Role::Note:
            c.note = row[i];
            break;
        default:
            break;
        }
    }
    // One filled cell under the header is enough, even if it is only the note; a row of bare
    // commas is empty.
    if (!any) return std::nullopt;
    if (c.tel.empty()) c.tel = kNoNumber;
    return c;
}

// Reads a row in one pass over the columns, gathering phones, name parts and note lines, and makes
// its choices afterwards, since the name and the main number depend on all of the columns. Gives
// nothing for a row with no name, organization, e-mail address or phone.
std::optional<Contact> ContactOf(const Layout& layout, const std::vector<std::string>& row) {
    if (layout.own) return OwnContactOf(layout, row);
    // Rows may be shorter than the header, and an index may be -1; both read as an empty cell.
    auto cell = [&](int i) {
        return i >= 0 && size_t(i) < row.size() ? std::string_view(row[i]) : "";
    };
    struct Phone {
        std::string value, type;
        size_t line; // its place among the note lines
    };
    std::vector<Phone> phones;
    std::vector<std::string> lines; // the note's detail lines in column order; phones as ""
    std::string parts[5], name, notes, email;
    for (size_t i = 0; i < layout.columns.size(); i++) {
        const Column& col = layout.columns[i];
        std::string_view text = cell(int(i));
        std::string value = Trimmed(text);
        if (value.empty()) continue;
        // A type column of the row goes before the type from the header, even if its cell is
        // empty.
        std::string type = col.pair >= 0 ? NoteType(cell(col.pair)) : col.type;
        switch (col.role) {
        case Role::Name:
            name = value;
            break;
        case Role::Prefix:
            parts[0] = value;
            break;
        case Role::First:
            parts[1] = value;
            break;
        case Role::Middle:
            parts[2] = value;
            break;
        case Role::Last:
            parts[3] = value;
            break;
        case Role::Suffix:
            parts[4] = value;
            break;
        case Role::Phone:
            for (const std::string& v : ValuesOf(value)) {
                // Which phone becomes the contact's number is not known yet, so each one reserves
                // an empty line at its place. The phones not chosen fill theirs in later, which
                // keeps the note in column order.
                phones.push_back({v, type, lines.size()});
                lines.emplace_back();
            }
            break;
        case Role::Email:
            for (const std::string& v : ValuesOf(value)) {
                // Kept as the last resort for the contact's name.
                if (email.empty()) email = v;
                lines.push_back(Line(NOT_TRANSLATED("Email"), type, v));
            }
            break;
        case Role::Address:
            for (const std::string& v : ValuesOf(text))
                lines.push_back(Line(NOT_TRANSLATED("Address"), type, OneLine(v)));
            break;
        case Role::AddressPart: {
            if (col.group != int(i)) break; // written with its first part
            std::string whole;
            for (size_t k = i; k < layout.columns.size(); k++) {
                std::string part = OneLine(cell(int(k)));
                if (layout.columns[k].group == int(i) && !part.empty())
                    whole += (whole.empty() ? "" : ", ") + part;
            }
            lines.push_back(Line(NOT_TRANSLATED("Address"), col.type, whole));
            break;
        }
        case Role::Organization:
            lines.push_back(Line(NOT_TRANSLATED("Organization"), "", value));
            break;
        case Role::Title:
            lines.push_back(Line(NOT_TRANSLATED("Title"), "", value));
            break;
        case Role::Birthday:
            // "0/0/00" counts as no birthday.
            if (value != "0/0/00") lines.push_back(Line(NOT_TRANSLATED("Birthday"), "", value));
            break;
        case Role::Web:
            for (const std::string& v : ValuesOf(value))
                lines.push_back(Line(NOT_TRANSLATED("Web"), "", v));
            break;
        case Role::Groups: {
            std::string groups;
            // Google Contacts separates groups by " ::: ", Outlook by ";".
            for (const std::string& several : ValuesOf(value))
                for (size_t start = 0; start <= several.size();) {
                    // For "Friends;Work" the pieces end at 7 and 11... and start then passes the
                    // size, which ends the loop; without the min, npos plus one would wrap to 0
                    // and start over.
                    size_t end = std::min(several.find(';', start), several.size());
                    std::string g = Trimmed(std::string_view(several).substr(start, end - start));
                    start = end + 1;
                    if (g.empty() || g.rfind("* ", 0) == 0) continue; // the address book's own
                    groups += (groups.empty() ? "" : ", ") + g;
                }
            if (!groups.empty()) lines.push_back(Line(NOT_TRANSLATED("Groups"), "", groups));
            break;
        }
        case Role::Note:
            // Takes the cell as it is, untrimmed. With several note columns the last filled one
            // counts.
            notes = std::string(text);
            break;
        default:
            break;
        }
    }
    // The parts are joined only when no whole name was given: "Dr.", "Anna", "", "Smith", ""
    // become "Dr. Anna Smith".
    if (name.empty())
        for (const std::string& part : parts)
            if (!part.empty()) name += (name.empty() ? "" : " ") + part;
    std::string organization;
    for (size_t i = 0; i < layout.columns.size() && organization.empty(); i++)
        if (layout.columns[i].role == Role::Organization) organization = Trimmed(cell(int(i)));
    if (name.empty()) name = !organization.empty() ? organization : email;
    // An address or a note alone does not make a contact, but a phone does, even with an empty
    // name.
    if (name.empty() && phones.empty()) return std::nullopt;

    Contact c;
    int chosen = -1;
    // With the types "work, fax" and "cell" the second phone is chosen: the location is then HOME,
    // and the fax becomes a note line.
    for (size_t i = 0; i < phones.size() && chosen < 0; i++)
        if (!IsFaxOrPager(phones[i].type)) chosen = int(i);
    // A contact with nothing but fax and pager numbers gets the first of them rather than none.
    if (chosen < 0 && !phones.empty()) chosen = 0;
    c.name = name;
    c.tel = chosen >= 0 ? phones[chosen].value : kNoNumber;
    c.location = chosen >= 0 && IsWork(phones[chosen].type) ? 'w' : 'h';
    for (size_t i = 0; i < phones.size(); i++)
        if (int(i) != chosen)
            lines[phones[i].line] = Line(NOT_TRANSLATED("Phone"), phones[i].type, phones[i].value);
    c.note = notes;
    for (const std::string& line : lines) {
        // The line reserved for the chosen phone is still empty, and is left out here so the note
        // has no blank line.
        if (line.empty()) continue;
        if (!c.note.empty()) c.note += '\n';
        c.note += line;
    }
    return c;
}

} // namespace

CsvImport ImportCsv(Data& book, std::string_view bytes) {
    CsvImport import;
    // Converted before splitting, since in UTF-16 a comma or quote takes two bytes and csv::Read
    // looks at single ones.
    std::string text = Utf8OfSpreadsheet(bytes);
    std::optional<Layout> layout;
    ContactBatch batch(book, text.size());
    csv::Read(text, [&](const std::vector<std::string>& row) {
        // The first record is the header. Empty lines above it do no harm, as csv::Read does not
        // report them.
        if (!layout) {
            layout = LayoutOf(row);
            import.isTable = layout->known;
            return;
        }
        // csv::Read cannot be stopped from here, so the rows of an unknown table still arrive and
        // are passed over.
        if (!import.isTable) return;
        std::optional<Contact> c = ContactOf(*layout, row);
        if (!c)
            import.empty++;
        else if (!batch.Add(std::move(c->name), std::move(c->tel), c->location, c->note))
            import.duplicates++;
    });
    if (!import.isTable) return import;
    // The ids and the count come from the contacts AddTo hands back, not from the rows that Add
    // took.
    for (const Person* p : batch.AddTo(book))
        import.ids.push_back(p->id);
    import.added = int(import.ids.size());
    return import;
}

bool ImportCsvFile(Data& book, const char* path, CsvImport& import, std::string& why) {
    // Has to come before the reading: it can put back the old bytes of a file whose rewrite was
    // cut short, and the import would otherwise take in the cut one.
    RepairCutRewrite(path);
    std::string bytes;
    if (!ReadOutsideFile(path, kCsvFileLimit, bytes, &why)) return false;
    import = ImportCsv(book, bytes);
    // True means the file was read, not that contacts were added; import.isTable tells whether its
    // header was known.
    return true;
}

// Names skipped rows only when there are some. It does not look at isTable, so a caller has to
// tell an unknown table apart itself.
std::string CsvImportSummary(const CsvImport& r) {
    std::string text = TranslateCount(r.added, "%count% contact added", "%count% contacts added");
    if (r.duplicates)
        text += TranslateCount(r.duplicates, ", %count% skipped as already in the phone book",
                               ", %count% skipped as already in the phone book");
    if (r.empty)
        text += TranslateCount(r.empty, ", %count% row without a name or number skipped",
                               ", %count% rows without a name or number skipped");
    return text + ".";
}

std::string BookAsCsv(const Data& book, const std::vector<int32_t>& indexes) {
    std::string out = kHeader;
    auto field = [&out](std::string_view text, char after) {
        // Decided for each text by itself, so one contact in an old encoding does not change how
        // the others are written.
        if (IsValidUtf8(text))
            csv::AppendField(out, text);
        else
            csv::AppendField(out, Utf8OrWindows1252(text));
        out += after;
    };
    auto add = [&](int32_t i) {
        const Person& p = *book.people[i];
        field(p.name, ',');
        field(p.tel, ',');
        field(p.location == 'h'   ? "HOME"
              : p.location == 'w' ? "WORK"
                                  : std::string_view(&p.location, 1),
              ',');
        // The CR is written as the field's separator and the LF follows, which gives the CR LF at
        // the record's end.
        field(p.note, '\r');
        out += '\n';
    };
    // No indexes means the whole book, so a caller with an empty selection has to stop before
    // calling this.
    if (indexes.empty()) {
        // 64 bytes a contact is only a first guess that saves regrowing; longer texts still fit,
        // as the string grows.
        out.reserve(size_t(book.count) * 64);
        for (int32_t i = 0; i < book.count; i++)
            add(i);
    } else {
        // Indexes outside the book are passed over. The rows follow the order of indexes, and an
        // index given twice is written twice.
        for (int32_t i : indexes)
            if (i >= 0 && i < book.count) add(i);
    }
    return out;
}

bool ExportCsv(const Data& book, const std::vector<int32_t>& indexes, const char* path) {
    // The whole text is made before the replacing starts, so the callback only has to append it
    // once.
    std::string text = BookAsCsv(book, indexes);
    return ReplacePrivateFile(path, [&](FileSink& out) { out.Append(text.data(), text.size()); }) ==
           ReplaceResult::Written;
}
