// The phone book file: five lines per contact (name, number, location byte, note, empty
// separator); a note is written between "[" and "]" and may span lines. Written and read as
// bytes, without any conversion. Not the DOS variant (dos_beos.h).
#pragma once

#include <string>

#include "book_merge.h"

struct Data;

// How a save to the store's own file went (SaveMerging), or a merge of that file (MergeFile).
struct SaveReport {
    enum Outcome {
        Written,  // the file holds the store
        NotABook, // the file changed into something that is no phone book: nothing was written
        Failed,   // not written (why says why); the file is as it was
    } outcome = Failed;
    std::string why;
    bool merged = false; // another program had changed the file: the store took its changes in
    MergeCounts counts;
};

class PhoneBookFile {
public:
    // Writes every contact of the store to file, replacing it safely (safe_replace.h), whatever is
    // there; then the store's path is file and its file state and base are what was written.
    // False when it was not written whole, the store's path and state then as they were, and
    // why (when given) says why in words for a person. A book that would be larger than
    // kPhoneBookLimit, which no load could read again, is refused before anything is written.
    static bool Save(Data& store, const char* file, std::string* why = nullptr);
    // Saves to the store's own file; when another program changed that file since the store
    // last loaded or saved it, its changes are merged into the store first (MergeFile).
    static SaveReport SaveMerging(Data& store);
    // Merges into the store what another program changed in its file since it last loaded or
    // saved it, without writing; the store's file state and base are then the file's as now,
    // so that the store's own changes stay unsaved against it. Written (nothing merged) when
    // the file is as it was or gone; NotABook when it is no phone book any more.
    static SaveReport MergeFile(Data& store);
    // Writes the store to file as Save does, but as a copy: the store keeps its own file.
    static bool WriteCopy(const Data& store, const char* file, std::string* why = nullptr);
    // The bytes Save would write, in memory; the store is not changed.
    static std::string Text(const Data& store);
    // Replaces the store's contacts by the file's; false, with the store left as it was, when
    // the file cannot be read (why, when given, then says why), and false, with the store
    // emptied and without a file, when it is malformed or holds bytes but no whole contact.
    // A save of the file that was cut short is mended first (RepairCutRewrite); notice (when
    // given) then says so in words for a person, and is empty otherwise. While another process
    // rewrites the file in place, the load waits for it (a few seconds at most, then fails with
    // why), so that it never reads a book half old and half new. The store's file state and
    // base become the file's.
    static bool Load(Data& store, const char* file, std::string* why = nullptr,
                     std::string* notice = nullptr);
    // Replaces the store's contacts by those of text, the bytes of a phone book file (taken);
    // the store then belongs to no file. False, with the store emptied, when text is malformed
    // or holds bytes but no whole contact.
    static bool Read(Data& store, std::string text);

private:
    // The records of text (taken) into the store, whose path and file state the caller set;
    // false, with the store emptied and without a file, as Load says.
    static bool Adopt(Data& store, std::string& text);
};
