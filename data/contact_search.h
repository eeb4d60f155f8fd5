// Finding contacts as the person types: which contacts hold every word of a text, each
// somewhere in the name, number or note and in any order ("anna 0179" finds "Anna Bernard",
// 555 0179), ignoring case and accents; digits typed also find numbers written with spaces and
// punctuation ("12345" finds "+33 1 23 45"). One folded copy of every contact's texts is made
// when a search starts, so that each keystroke is a scan of one buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Data;

// Text as searches compare it: ASCII, Latin, Greek and Cyrillic letters in lower case without
// their accents ("É" -> "e", "ß" -> "ss", "Ά" -> "α", "Ё" -> "е"); line ends and other control
// bytes become spaces; other bytes stay.
std::string FoldForSearch(std::string_view text);

class ContactSearch {
public:
    // Folds the texts of every contact of store; until the next Index, Find answers for them.
    void Index(const Data& store);
    bool IsIndexed() const { return !starts.empty(); }
    // How many contacts were indexed.
    int32_t Count() const { return starts.empty() ? 0 : int32_t(starts.size() - 1); }
    // Forgets the folded texts (the store changed).
    void Clear();

    // Sets matches to the store indexes, ascending, of the indexed contacts that hold every
    // word of text (a word that is a phone number also in their number's digits); every
    // contact for a text without words.
    void Find(std::string_view text, std::vector<int32_t>& matches) const;
    // Keeps of matches (store indexes of indexed contacts, ascending) those that hold every
    // word of text, when matches are Find's answer for before and text begins with before (the
    // person typed more at the end): the words before had whole are not looked for again.
    // When the last word becomes a phone number as it grows, the contacts are searched anew.
    void Narrow(std::string_view text, std::string_view before,
                std::vector<int32_t>& matches) const;

private:
    void FindFolded(std::string_view folded, bool digitsOnly, std::vector<int32_t>& out) const;
    // The contacts that hold the folded text, or whose number's digits hold those of a text
    // that is a phone number.
    void FindText(std::string_view folded, std::vector<int32_t>& out) const;
    void KeepHolding(std::string_view word, std::vector<int32_t>& matches) const;
    size_t ContactAt(uint32_t at, size_t contact) const;
    bool DigitsHold(size_t contact, std::string_view digits) const;

    // per contact: name 0x1F number 0x1F digits 0x1F note '\n'; then a few zero bytes
    std::string folded;
    std::vector<uint32_t> starts;   // where each contact's part begins; one more at the end
    std::vector<uint32_t> digitsAt; // where each contact's digits begin
};
