// Spreadsheet files as the window handles them: importing one with a notice of what came of
// it, and exporting contacts to one.
#pragma once

#include <string>
#include <vector>

#include <SupportDefs.h>

// Adds the contacts of the CSV file at path to the store, as one change (BookChange.h), and
// says in a notice what came of it. Returns how many were added.
int ImportCsvDocument(const std::string& path);

// Writes the contacts at indexes (every contact when empty) to path as CSV; a notice says why
// when the file could not be written.
bool ExportCsvDocument(const std::string& path, const std::vector<int32>& indexes);
