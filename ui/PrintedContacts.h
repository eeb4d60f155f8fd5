// The contacts a print draws, copied on the window's thread into one block of texts, so that
// the print's own thread reads them while the store goes on changing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Person;

class PrintedContacts {
public:
    void Add(const Person& p);
    size_t Count() const { return entries.size(); }
    std::string_view Name(size_t i) const { return Text(entries[i].name); }
    std::string_view Tel(size_t i) const { return Text(entries[i].tel); }
    std::string_view Note(size_t i) const { return Text(entries[i].note); }
    char Location(size_t i) const { return entries[i].location; }

private:
    struct Entry {
        size_t name, tel, note;
        char location;
    };
    std::string_view Text(size_t at) const { return texts.c_str() + at; }
    size_t Keep(const char* text);

    std::string texts; // every text ended by a NUL
    std::vector<Entry> entries;
};

