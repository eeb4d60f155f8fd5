// Who the program is: its signature, the document type it opens and its version. The .desktop
// file and the MIME package say the same.
#pragma once

constexpr const char* kAppSignature = "application/x-vnd.Be-Vindara";
constexpr const char* kDocumentType = "text/Vindara";
constexpr const char* kPeopleType = "application/x-person";
constexpr const char* kAppVersion = "1.0.0";
