// Helpers of the People-file tests: real People files (a type and META: text attributes as
// real user.* extended attributes) and what the store and the rows hold.
#pragma once

#include "data.h"

#include <string>
#include <sys/xattr.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Item.h"
#include "MyColumnListView.h"
#include "ProgramFixture.h"

// An attribute as People files store it: the raw bytes of the value. Text values carry their
// terminating zero, as the desktop's address book writes them.
struct PeopleAttr {
    std::string name;
    std::string bytes;
};

inline PeopleAttr Text(const std::string& name, const std::string& value) {
    return {name, value + std::string(1, '\0')};
}

inline void SetAttr(const std::string& path, const std::string& name, const std::string& bytes) {
    ASSERT_EQ(setxattr(path.c_str(), ("user." + name).c_str(), bytes.data(), bytes.size(), 0), 0)
        << path << " " << name;
}

// A file of type "application/x-person" with these attributes.
inline void MakePeopleFile(const std::string& path, const std::vector<PeopleAttr>& attrs) {
    ProgramFixture::WriteFile(path, "");
    SetAttr(path, "mime_type", "application/x-person");
    for (const PeopleAttr& a : attrs)
        SetAttr(path, a.name, a.bytes);
}

// A phone book file of type "text/Vindara" holding the contacts.
inline void MakePhoneBook(const std::string& path, const std::vector<Contact>& contacts) {
    std::string text;
    for (const Contact& c : contacts)
        text += c.name + "\n" + c.tel + "\n" + c.location + "\n" +
                (c.note.empty() ? "" : "[" + c.note + "]") + "\n\n";
    ProgramFixture::WriteFile(path, text);
    SetAttr(path, "mime_type", "text/Vindara");
}

inline std::vector<Contact> StoreContacts() {
    std::vector<Contact> contacts;
    for (int32 i = 0; i < database->count; i++) {
        const Person* p = database->people[i];
        contacts.push_back({p->name, p->tel, p->location, p->note});
    }
    return contacts;
}

inline std::vector<std::string> StoreNames() {
    std::vector<std::string> names;
    for (int32 i = 0; i < database->count; i++)
        names.push_back(database->people[i]->name);
    return names;
}

// Row i shows contact i: name, "HOME" or "WORK", number.
inline void ExpectRowsShowStore(MyColumnListView* list) {
    ASSERT_EQ(list->CountItems(), database->count);
    for (int32 i = 0; i < database->count; i++) {
        const Person* p = database->people[i];
        auto* row = static_cast<Item*>(list->ItemAt(i));
        EXPECT_STREQ(row->Text(1), p->name) << "row " << i;
        EXPECT_STREQ(row->Text(2), p->location == 'h' ? "HOME" : "WORK") << "row " << i;
        EXPECT_STREQ(row->Text(3), p->tel) << "row " << i;
    }
}

inline bool operator==(const Contact& a, const Contact& b) {
    return a.name == b.name && a.tel == b.tel && a.location == b.location && a.note == b.note;
}

inline void PrintTo(const Contact& c, std::ostream* out) {
    *out << "{" << c.name << ", " << c.tel << ", " << c.location << ", \"" << c.note << "\"}";
}
