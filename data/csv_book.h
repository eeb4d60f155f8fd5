// Spreadsheets and the phone book, both ways: the contacts of a CSV file as Google Contacts,
// Outlook or this program write it, and contacts written as a CSV file that spreadsheet
// programs and this program read back exactly.
#pragma once

#include "data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CsvImport {
    bool isTable = false; // false: the first row names no column this program knows; nothing added
    int added = 0;
    int duplicates = 0; // name and number already in the phone book before this import
    int empty = 0;      // rows without a name, number, organisation or e-mail address
    std::vector<uint32_t> ids; // the serial numbers of the contacts added
};

// Adds one contact per row of bytes (after its header row) to book, in one insertion. The
// header names the columns:
// - this program's own layout "Name,Phone,Location,Note" (Location HOME or WORK), read as it
//   is written;
// - Google Contacts' and Outlook's: the name from the name column, else its parts (prefix,
//   first, middle, last, suffix), else the organisation, else the first e-mail address; the
//   number from the first phone column with a value that is no fax or pager (else the first
//   with a value), WORK when its type is a work or business one; the note is the notes column
//   followed by a "Label (type): value" line for each other phone, e-mail address, address,
//   organisation, title, birthday, web page and group, in the columns' order, as a vCard
//   import writes them.
// Contacts the book already held (name and number) are skipped, as a vCard import skips them.
CsvImport ImportCsv(Data& book, std::string_view bytes);

// A CSV file may be a whole address book with long notes: the vCard bound serves it as well.
constexpr size_t kCsvFileLimit = 256u << 20;

// ImportCsv on the file at path, read as every outside file is (see ReadOutsideFile). False
// when it could not be read; why then says why, and book is as it was.
bool ImportCsvFile(Data& book, const char* path, CsvImport& import, std::string& why);

// "3 contacts added, 1 skipped as already in the phone book."
std::string CsvImportSummary(const CsvImport& import);

// The contacts of book at indexes (every contact when empty) as "Name,Phone,Location,Note"
// rows under that header, UTF-8 with CR-LF record ends; a text that is not valid UTF-8 is
// written as its bytes read as Windows-1252, so every spreadsheet program reads the file.
std::string BookAsCsv(const Data& book, const std::vector<int32_t>& indexes);

// Writes BookAsCsv to path with the safe replace, readable by its owner only; false when it
// could not be written (the file is then as it was).
bool ExportCsv(const Data& book, const std::vector<int32_t>& indexes, const char* path);
