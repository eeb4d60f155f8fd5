// vCard files as the window and the application handle them: telling a vCard file, importing
// several with one summary notice, exporting contacts to a file, and the vCards that dragged
// rows offer other programs (as text and as a file).
#pragma once

#include <string>
#include <vector>

#include <SupportDefs.h>

// A vCard file by its type (text/vcard, text/x-vcard, text/directory) or, without one, its
// name (.vcf, .vcard).
bool IsVCardFile(const char* path);

// Adds the contacts of every file to the store, as one change (BookChange.h), and says in one
// notice what came of it. Returns how many were added.
int ImportVCardFiles(const std::vector<std::string>& paths);

// Writes the contacts at indexes (every contact when empty) to path as vCard 3.0; a notice
// says why when the file could not be written.
bool ExportVCardFile(const std::string& path, const std::vector<int32>& indexes);

// The vCards of the contacts at indexes, and a file holding them for a drag to a file manager:
// "NAME.vcf" for one contact, "Contacts.vcf" for several, in a private temporary folder that
// is replaced by the next drag. Returns the file's path, "" when it could not be written.
std::string VCardFileForDrag(const std::string& text, const std::vector<int32>& indexes);

// A text/uri-list naming the file.
std::string UriListOf(const std::string& path);
