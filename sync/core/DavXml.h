// Reading the WebDAV multistatus answers of a CardDAV server (PROPFIND, REPORT) and writing
// the request bodies. Only the properties sync asks for are kept; everything else is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DavResponse {
    std::string href; // as the server wrote it
    int status = 0;   // the response's own status line (sync-collection: 404 = removed), or 0
    // Properties found in a propstat whose status is 2xx:
    std::string etag;
    bool hasAddressData = false;
    std::string addressData;
    bool collection = false, addressBook = false;
    std::string principal; // current-user-principal href
    std::string homeSet;   // addressbook-home-set href (the first)
    std::string defaultBook; // default-addressbook-URL href: the server's default address book
    std::string displayName;
};

struct Multistatus {
    std::vector<DavResponse> responses;
    std::string syncToken;
};

// Parses a multistatus document; nullopt with a reason when the bytes are not one (not XML,
// a document type declaration, another root element).
std::optional<Multistatus> ParseMultistatus(std::string_view xml, std::string* error = nullptr);

// The status code of a line such as "HTTP/1.1 404 Not Found"; 0 when it is not one.
int ParseStatusLine(std::string_view line);

// Text escaped for an XML element's content.
std::string XmlEscape(std::string_view text);

namespace DavBody {
std::string PropfindDiscovery(); // resourcetype, principal, home set, default book, name
std::string PropfindEtags();     // getetag and resourcetype of each member
std::string SyncCollection(std::string_view token);
std::string Multiget(const std::vector<std::string>& paths); // encoded absolute paths
std::string QueryAll(); // addressbook-query of every card (an empty filter)
std::string MkcolAddressBook(std::string_view displayName);
} // namespace DavBody
