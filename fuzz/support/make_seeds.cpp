// Writes the seeds that are binary or structured (flattened messages, bitmap archives and the
// inputs of the targets in the length-prefixed layout of Fields.h) into the seeds folder
// named on the command line: vindara-fuzz-seeds fuzz/seeds. The text seeds are kept as files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <Bitmap.h>
#include <Message.h>

#include "Fields.h"

namespace {

std::string folder;

// Makes the target's folder when needed and replaces a seed of the same name, so running again
// refreshes the set. The global folder must be set before the first call.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder + "/" + target);
    std::ofstream(folder + "/" + target + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

struct Contact {
    const char* name;
    const char* tel;
    const char* note;
    const char* location;
};

// Adding a name again appends to its array, so value i of each field belongs to contact i. Empty
// texts are added too: without Ben Bishop's empty note, Zoë Zimmer's would move from index 2 to 1
// and pair with Ben.
BMessage Contacts(const std::vector<Contact>& contacts) {
    BMessage message('DAdd');
    for (const Contact& c : contacts) {
        message.AddString("Name", c.name);
        message.AddString("Note", c.note);
        message.AddString("Tel", c.tel);
        message.AddString("Location", c.location);
    }
    return message;
}

const std::vector<Contact> kThree = {{"Ann Archer", "555-0101", "Tennis on Tuesdays", "h"},
                                     {"Ben Bishop", "+44 20 7946 0102", "", "w"},
                                     {"Zoë Zimmer", "555-0199", "Ask for extension 12", "h"}};

std::string Archived(int32 side, color_space space) {
    // BRect edges are inclusive, so a side of 16 needs the corners 0 and 15.
    BBitmap bitmap(BRect(0, 0, float(side - 1), float(side - 1)), space);
    auto* bits = static_cast<uint8*>(bitmap.Bits());
    // A fixed pattern gives the same seed in every run: 0, 7, 14 up to 245, then 252 % 251 = 1,
    // repeating after 251 bytes.
    for (int32 i = 0; i < bitmap.BitsLength(); i++)
        bits[i] = uint8(i * 7 % 251);
    BMessage archive;
    bitmap.Archive(&archive);
    return archive.Flatten();
}

void DropSeeds() {
    std::string three = Contacts(kThree).Flatten();
    std::string one = Contacts({{"Cy Cole", "555-0103", "", ""}}).Flatten();
    using fuzzing::FieldWriter;
    // Field order: source byte, id, a flag for whether an offset is given, the offset, two fixed
    // bytes, then the message. The message goes last through Rest, without a length prefix, so the
    // two-byte limit does not apply to it. The empty offset is still written, which keeps the
    // later fields in place. The lambda returns a copy, because Text refers into a temporary
    // writer.
    auto drop = [](uint8_t source, const std::string& id, const std::string& offset,
                   const std::string& message) {
        return FieldWriter()
            .Byte(source)
            .Bytes(id)
            .Byte(offset.empty() ? 0 : 1)
            .Bytes(offset)
            .Byte(120)
            .Byte(200)
            .Rest(message)
            .Text();
    };
    Seed("drop", "three-from-another-copy", drop(1, "", "12 8", three));
    Seed("drop", "from-this-copy", drop(0, "", "12 8", three));
    Seed("drop", "no-sender", drop(2, "", "", one));
    Seed("drop", "sender-as-text", drop(3, "4242", "3.5 -2", one));
    BMessage other('abcd');
    other.AddInt32("index", 3);
    Seed("drop", "other-message", drop(1, "", "0 0", other.Flatten()));

    Seed("unflatten", "contacts", three);
    Seed("unflatten", "bitmap", Archived(16, B_CMAP8));
    BMessage nested('outr');
    BMessage inner('innr');
    inner.AddString("Name", "inner");
    std::string innerBytes = inner.Flatten();
    // The inner message is stored as its flattened bytes under the message type, so a reader meets
    // a second flattened message inside the first.
    nested.AddData("inner", B_MESSAGE_TYPE, innerBytes.data(), ssize_t(innerBytes.size()));
    nested.AddRect("bounds", BRect(0, 0, 31, 31));
    nested.AddBool("flag", true);
    BPoint where(4, 5);
    nested.AddData("where", B_POINT_TYPE, &where, sizeof where);
    Seed("unflatten", "nested", nested.Flatten());

    Seed("unflatten_bitmap", "mark-cmap8", Archived(16, B_CMAP8));
    Seed("unflatten_bitmap", "icon-rgba32", Archived(32, B_RGBA32));
    Seed("unflatten_bitmap", "button-rgb32", Archived(8, B_RGB32));
}

void ContactDropSeeds() {
    using fuzzing::FieldWriter;
    // Fields in the order Name, Tel, Note, Location; kind 0 is text.
    auto contacts = [](uint8_t flags, const std::vector<Contact>& list) {
        // Written field by field, not contact by contact: the flags byte, then for each of the
        // four fields a count followed by that many kind and text pairs. For three contacts that
        // is 3 and the names, 3 and the numbers, and so on, so position within a field ties a
        // contact together.
        FieldWriter w;
        w.Byte(flags);
        for (int field = 0; field < 4; field++) {
            w.Byte(uint8_t(list.size()));
            for (const Contact& c : list) {
                const char* text[] = {c.name, c.tel, c.note, c.location};
                w.Byte(0).Bytes(text[field]);
            }
        }
        return w.Text();
    };
    Seed("contactdrop", "three", contacts(1, kThree));
    Seed("contactdrop", "from-this-copy", contacts(0, kThree));
    Seed("contactdrop", "duplicates",
         contacts(1, {{"Moe", "1", "", "h"}, {"Moe", "1", "", "h"}, {"Abe", "2", "x", "w"}}));
    // A location of two letters, and a number sent as an integer.
    FieldWriter odd;
    odd.Byte(1).Byte(2).Byte(0).Bytes("Dee").Byte(0).Bytes("Eve");
    // Two numbers: kind 2 with four raw bytes, then kind 1 with "555" and its zero byte, which the
    // explicit length 4 preserves. The note below uses kind 1 without a zero.
    odd.Byte(2).Byte(2).Bytes("\x01\x02\x03\x04").Byte(1).Bytes(std::string("555\0", 4));
    odd.Byte(2).Byte(0).Bytes("").Byte(1).Bytes("unterminated");
    odd.Byte(2).Byte(0).Bytes("hw").Byte(3).Bytes("");
    Seed("contactdrop", "odd-fields", odd.Text());
}

void PeopleSeeds() {
    using fuzzing::FieldWriter;
    // Attribute indexes in the target's list: 0 name, 1 nickname, 2 hphone, 3 wphone, 4 fax,
    // 5 address, 6 city, 7 state, 8 zip, 9 country, 10 email, 11 url.
    auto text = [](const std::string& s) { return s + std::string(1, '\0'); };
    // After two bytes and a text, each attribute is its index, its value and a closing byte, here
    // 0.
    Seed("people", "dropped-full",
         FieldWriter()
             .Byte(0)
             .Byte(1)
             .Bytes("")
             .Byte(0)
             .Bytes(text("Ann Archer"))
             .Byte(0)
             .Byte(2)
             .Bytes(text("555-0101"))
             .Byte(0)
             .Byte(5)
             .Bytes(text("12 Rue Haute"))
             .Byte(0)
             .Byte(6)
             .Bytes(text("Lyon"))
             .Byte(0)
             .Byte(9)
             .Bytes(text("France"))
             .Byte(0)
             .Byte(10)
             .Bytes(text("ann@example.org"))
             .Byte(0)
             .Text());
    // Unlike the seed above, these values carry no terminating zero, and the contact has a
    // nickname but no name.
    Seed("people", "imported-work",
         FieldWriter()
             .Byte(1)
             .Byte(0)
             .Bytes("")
             .Byte(1)
             .Bytes("Benny")
             .Byte(0)
             .Byte(3)
             .Bytes("555-0102")
             .Byte(0)
             .Byte(4)
             .Bytes("555-0103")
             .Byte(0)
             .Byte(7)
             .Bytes("Ontario")
             .Byte(0)
             .Byte(8)
             .Bytes("K1A 0B1")
             .Byte(0)
             .Byte(11)
             .Bytes("http://example.org/ben")
             .Byte(0)
             .Text());
    // Other closing bytes bring more data: 1 is followed by four type bytes, 2 by a
    // length-prefixed text, here three bytes long. Index 200 lies past the list, so the
    // attribute's name is written out before its value.
    Seed("people", "typed-attributes",
         FieldWriter()
             .Byte(0)
             .Byte(0)
             .Bytes("")
             .Byte(0)
             .Bytes("Cy Cole")
             .Byte(1)
             .Byte('G')
             .Byte('N')
             .Byte('O')
             .Byte('L')
             .Byte(2)
             .Bytes("")
             .Byte(2)
             .Bytes("RTS")
             .Byte(200)
             .Bytes("META:group")
             .Bytes("Friends")
             .Byte(0)
             .Text());
    Seed("people", "not-a-person",
         FieldWriter().Byte(0).Byte(2).Bytes("text/plain").Byte(0).Bytes("Dee").Byte(0).Text());
}

void TypeSeeds() {
    using fuzzing::FieldWriter;
    // Read position 0 and length 64 ask for more than the 12 bytes of the value, so the target
    // expects 12 back.
    Seed("types", "phone-book",
         FieldWriter().Byte(0).Bytes("text/Vindara").Byte(0).Byte(64).Text());
    // The type code is stored lowest byte first: StoredType in types.cpp starts from the last
    // byte, turning "GNOL" into 'LONG'. It may precede the META:age value it describes, since the
    // target checks attributes only after setting them all. The last read takes two bytes from
    // position 1.
    Seed("types", "person-with-types",
         FieldWriter()
             .Byte(0)
             .Bytes(std::string("application/x-person\0", 21))
             .Byte(3)
             .Byte(10)
             .Byte(200)
             .Bytes("META:name")
             .Bytes("Ann")
             .Byte(0)
             .Byte(8)
             .Byte(1)
             .Bytes("META:age")
             .Bytes("GNOL")
             .Byte(0)
             .Byte(4)
             .Byte(200)
             .Bytes("META:age")
             .Bytes(std::string("\x2a\0\0\0", 4))
             .Byte(1)
             .Byte(2)
             .Text());
    // The reads take part of each archive: the first 255 bytes of the large icon, and bytes 100 to
    // 149 of the mini one.
    Seed("types", "icons",
         FieldWriter()
             .Byte(2)
             .Bytes(Archived(32, B_CMAP8))
             .Byte(0)
             .Byte(255)
             .Byte(1)
             .Bytes("BEOS:L:STD_ICON")
             .Bytes("GSMM")
             .Byte(0)
             .Byte(4)
             .Byte(3)
             .Bytes(Archived(16, B_CMAP8))
             .Byte(100)
             .Byte(50)
             .Text());
    // The type is 302 bytes long, so both length bytes matter: 46 + 1 * 256. The read covers bytes
    // 250 to 269.
    Seed("types", "long-type",
         FieldWriter().Byte(0).Bytes(std::string(300, 'a') + "/b").Byte(250).Byte(20).Text());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    // Must come before the seed functions, which build every path from it.
    folder = argv[1];
    DropSeeds();
    ContactDropSeeds();
    PeopleSeeds();
    TypeSeeds();
    return 0;
}
