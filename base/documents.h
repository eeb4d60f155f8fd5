// Phone book documents as the application and the main window's drops both open them: the
// path an entry_ref names, a file's type, and loading a phone book into the store.
#pragma once

#include <string>

#include <Entry.h>

#include "book_merge.h"

// The notice for a file that is not a phone book, or could not be read as one.
extern const char* const kNotAPhoneBook;

// The path of the entry itself (a link is not followed); "" when it has none.
std::string PathOf(const entry_ref& ref);
// The file's type, "" when it has none or cannot be read.
std::string FileTypeOf(const char* path);
// Whether the file is a phone book: its type is text/Vindara, or it has no stored type (a
// copy made by a tool that drops attributes) and its name ends in ".pbk".
bool IsPhoneBook(const char* path);
// The notice for a file that could not be read at all: it names the file and the reason.
std::string CouldNotRead(const std::string& path, const std::string& why);
// Whether the file at path can be read as a phone book at all (a regular file of a sane size);
// otherwise shows CouldNotRead. Comes before the file's type is looked at, so that a pipe or
// a folder is named as what it is.
bool IsReadable(const std::string& path);
// Gives the file at path the phone book's type (text/Vindara), and with a skin folder that
// skin's document icons: the one place a file is made a phone book.
void MarkAsPhoneBook(const std::string& path, const char* skinFolder = nullptr);
// Replaces the store by the phone book at path; Saved is true again when that worked, and the
// book is the first of the recent ones.
// Otherwise shows the notice: kNotAPhoneBook for a file that is not a phone book (the store is
// then empty), CouldNotRead for one that could not be read (the store is then untouched).
bool LoadPhoneBook(const char* path);

// One sentence on what a merge kept: another program's changes and the window's own.
std::string MergeNotice(const MergeCounts& counts);
// The notice for a save that failed: the file and why.
std::string CouldNotSave(const std::string& path, const std::string& why);

enum class SaveAnswer {
    Saved,
    SaveElsewhere, // not saved; the person wants Save As
    Cancelled,     // not saved; the person chose not to
};
// Saves the store to its own file; when another program changed that file since it was
// loaded or last saved, its changes are merged in first and a notice says what was kept
// (merged, when given, is then true, and the rows must follow the store). A file that is no
// phone book any more is never written: the person is asked, with Save As as the default. A
// failed save says why before Save As is offered. Saved is true again after a save.
SaveAnswer SaveToOwnFile(bool* merged = nullptr);
