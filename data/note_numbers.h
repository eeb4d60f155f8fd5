// The other numbers of a contact, kept in its note as "Label: value" lines whose label is a
// phone label: "Phone (cell): +33 6 12 34 56 78" as a vCard import writes them, or "Mobile: 555
// 0101" as a person types them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct NoteNumber {
    std::string label;  // as written before the colon: "Phone (cell)"
    std::string number; // as written after it, without the blanks around it
};

// The most numbers taken from one note.
constexpr size_t kMaxNoteNumbers = 16;

// The numbers in the note, in their order: every line whose label's first word is phone, tel,
// telephone, mobile or cell (in any case) and whose value holds a digit. A number whose digits
// are those of `stored` (the contact's own) or of an earlier line is left out; lines longer
// than a number could be are not numbers.
std::vector<NoteNumber> NumbersInNote(std::string_view note, std::string_view stored = {});
