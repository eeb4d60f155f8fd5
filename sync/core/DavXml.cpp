/*
 * Turns a WebDAV multistatus answer into a Multistatus with expat, and builds the XML bodies of
 * the requests. ParseMultistatus feeds the text to the parser, whose callbacks pass each event to
 * one Reader. The Reader keeps the open elements on a stack, gathers a propstat's values in props,
 * merges them into response if their status is a success, and appends response to result when its
 * element closes. The first failure stops the parser and gives the caller a reason in place of a
 * result. The DavBody functions join strings and escape the values put in.
 */
#include "DavXml.h"
#include "translate.h"

#include <cstring>
#include <expat.h>

namespace {

constexpr const char* kDav = "DAV:";
constexpr const char* kCardDav = "urn:ietf:params:xml:ns:carddav";

// Element names arrive as "namespace|local" (the parser's namespace separator).
enum class Tag {
    Other,
    Multistatus,
    Response,
    Href,
    Status,
    Propstat,
    Prop,
    Etag,
    AddressData,
    ResourceType,
    Collection,
    AddressBook,
    Principal,
    HomeSet,
    DefaultBook,
    DisplayName,
    SyncToken,
};

// Splits at the separator: "DAV:|href" gives the namespace "DAV:" and the local name "href". A
// name without a namespace has no bar and becomes Other, as does a known local name in a foreign
// namespace.
Tag TagOf(const char* name) {
    const char* bar = std::strchr(name, '|');
    if (!bar) return Tag::Other;
    std::string_view ns(name, bar - name), local(bar + 1);
    if (ns == kCardDav) {
        if (local == "address-data") return Tag::AddressData;
        if (local == "addressbook") return Tag::AddressBook;
        if (local == "addressbook-home-set") return Tag::HomeSet;
        if (local == "default-addressbook-URL") return Tag::DefaultBook;
        return Tag::Other;
    }
    if (ns != kDav) return Tag::Other;
    static const std::pair<std::string_view, Tag> names[] = {
        {"multistatus", Tag::Multistatus},
        {"response", Tag::Response},
        {"href", Tag::Href},
        {"status", Tag::Status},
        {"propstat", Tag::Propstat},
        {"prop", Tag::Prop},
        {"getetag", Tag::Etag},
        {"resourcetype", Tag::ResourceType},
        {"collection", Tag::Collection},
        {"current-user-principal", Tag::Principal},
        {"displayname", Tag::DisplayName},
        {"sync-token", Tag::SyncToken},
    };
    for (const auto& [n, t] : names)
        if (local == n) return t;
    return Tag::Other;
}

// What one propstat found; copied into the response when its status is 2xx.
struct PropValues {
    std::string etag, addressData, principal, homeSet, defaultBook, displayName;
    bool hasAddressData = false, collection = false, addressBook = false;
    // Stays 0 without a readable status, and 0 is no success, so such a propstat is dropped.
    int status = 0;
};

// The state of one parse. ParseMultistatus creates and frees the parser; Start and End keep the
// stack in step with the document.
struct Reader {
    XML_Parser parser;
    std::vector<Tag> open; // elements from the root down
    std::string text;      // character data of the innermost element of interest
    Multistatus result;
    DavResponse response;
    PropValues props;
    bool sawRoot = false;
    std::string error;

    // The current element counts too, as Start pushes it before asking and End pops it last.
    bool Inside(Tag t) const {
        for (Tag o : open)
            if (o == t) return true;
        return false;
    }
    Tag Parent() const { return open.size() >= 2 ? open[open.size() - 2] : Tag::Other; }

    void Start(const char* name) {
        Tag t = TagOf(name);
        if (open.empty()) {
            sawRoot = true;
            if (t != Tag::Multistatus)
                return Fail(TRANSLATE("the answer is not a multistatus document"));
        }
        open.push_back(t);
        // Text is kept for one element at a time; a child's start discards what its parent had
        // gathered.
        text.clear();
        if (t == Tag::Response && open.size() == 2) response = DavResponse{};
        // Starts afresh, so that values and status of the propstat before do not leak into this
        // one.
        if (t == Tag::Propstat) props = PropValues{};
        if (Inside(Tag::ResourceType) && Inside(Tag::Prop)) {
            if (t == Tag::Collection) props.collection = true;
            if (t == Tag::AddressBook) props.addressBook = true;
        }
        // Set at the start tag, so an empty card body still counts as present.
        if (t == Tag::AddressData) props.hasAddressData = true;
    }

    void End() {
        // After Fail stops the parser, expat may still report the end of an empty element, and
        // with a wrong root nothing was pushed.
        if (open.empty()) return;
        Tag t = open.back();
        Tag parent = Parent();
        bool inProp = Inside(Tag::Prop);
        switch (t) {
        case Tag::Href:
            // An href gets its meaning from its parent. Of several home sets in one propstat the
            // first is kept.
            if (parent == Tag::Response)
                response.href = Trim(text);
            else if (parent == Tag::Principal && inProp)
                props.principal = Trim(text);
            else if (parent == Tag::HomeSet && inProp && props.homeSet.empty())
                props.homeSet = Trim(text);
            else if (parent == Tag::DefaultBook && inProp)
                props.defaultBook = Trim(text);
            break;
        case Tag::Status:
            if (parent == Tag::Response)
                response.status = ParseStatusLine(text);
            else if (parent == Tag::Propstat)
                props.status = ParseStatusLine(text);
            break;
        case Tag::Etag:
            if (inProp) props.etag = Trim(text);
            break;
        case Tag::AddressData:
            if (inProp) props.addressData = text;
            break;
        case Tag::DisplayName:
            if (inProp) props.displayName = Trim(text);
            break;
        case Tag::SyncToken:
            if (parent == Tag::Multistatus) result.syncToken = Trim(text);
            break;
        case Tag::Propstat:
            // The status may follow the properties, so the decision waits for the end of the
            // propstat. A 404 propstat names properties the resource lacks.
            if (props.status >= 200 && props.status < 300) Keep(props);
            break;
        case Tag::Response:
            if (open.size() == 2) result.responses.push_back(std::move(response));
            break;
        default:
            break;
        }
        open.pop_back();
        text.clear();
    }

    // A response may hold several successful propstats: empty values do not overwrite earlier
    // ones, and the flags add up.
    void Keep(PropValues& p) {
        if (!p.etag.empty()) response.etag = std::move(p.etag);
        if (p.hasAddressData) {
            response.hasAddressData = true;
            response.addressData = std::move(p.addressData);
        }
        response.collection |= p.collection;
        response.addressBook |= p.addressBook;
        if (!p.principal.empty()) response.principal = std::move(p.principal);
        if (!p.homeSet.empty()) response.homeSet = std::move(p.homeSet);
        if (!p.defaultBook.empty()) response.defaultBook = std::move(p.defaultBook);
        if (!p.displayName.empty()) response.displayName = std::move(p.displayName);
    }

    // expat may deliver one run of text in several calls, so the pieces are appended. s is not
    // null-terminated; n is its length.
    void Text(const char* s, int n) {
        if (open.empty()) return;
        switch (open.back()) {
        case Tag::Href:
        case Tag::Status:
        case Tag::Etag:
        case Tag::AddressData:
        case Tag::DisplayName:
        case Tag::SyncToken:
            text.append(s, n);
            break;
        default:
            break;
        }
    }

    // Keeps the first reason. XML_FALSE makes the stop final, and XML_Parse then returns an error
    // status.
    void Fail(const char* why) {
        if (error.empty()) error = why;
        XML_StopParser(parser, XML_FALSE);
    }

    static std::string Trim(const std::string& s) {
        size_t b = s.find_first_not_of(" \t\r\n");
        if (b == std::string::npos) return {};
        size_t e = s.find_last_not_of(" \t\r\n");
        return s.substr(b, e - b + 1);
    }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**) {
    static_cast<Reader*>(data)->Start(name);
}
void XMLCALL OnEnd(void* data, const XML_Char*) {
    static_cast<Reader*>(data)->End();
}
void XMLCALL OnText(void* data, const XML_Char* s, int n) {
    static_cast<Reader*>(data)->Text(s, n);
}
// A server has no business sending a document type; refusing it rules out entity tricks.
void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<Reader*>(data)->Fail(TRANSLATE("the answer declares a document type"));
}
void XMLCALL OnEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<Reader*>(data)->Fail(TRANSLATE("the answer declares an entity"));
}

} // namespace

// Gives either a result or a reason, never both; error may be null.
std::optional<Multistatus> ParseMultistatus(std::string_view xml, std::string* error) {
    if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        if (error) *error = TRANSLATE("the answer is empty");
        return std::nullopt;
    }
    Reader reader;
    // The separator must be the bar that TagOf looks for.
    reader.parser = XML_ParserCreateNS(nullptr, '|');
    if (!reader.parser) {
        if (error) *error = TRANSLATE("out of memory");
        return std::nullopt;
    }
    XML_SetUserData(reader.parser, &reader);
    XML_SetElementHandler(reader.parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(reader.parser, OnText);
    XML_SetStartDoctypeDeclHandler(reader.parser, OnDoctype);
    XML_SetEntityDeclHandler(reader.parser, OnEntity);
    // Fed in pieces: the parser takes an int length.
    constexpr size_t kPiece = 1 << 24;
    do {
        // Of 40 MiB the pieces are 16, 16 and 8 MiB, and only the third is marked last, which lets
        // expat check that the document is complete.
        size_t n = std::min(xml.size(), kPiece);
        bool last = n == xml.size();
        if (XML_Parse(reader.parser, xml.data(), static_cast<int>(n), last) != XML_STATUS_OK) {
            // A reason set by Fail says more than expat's own message for the stop, so it is kept.
            if (reader.error.empty()) {
                reader.error = TranslateFormat(
                    "the answer is not well-formed XML (line %line%: %why%)",
                    {{"line", std::to_string(XML_GetCurrentLineNumber(reader.parser))},
                     {"why", XML_ErrorString(XML_GetErrorCode(reader.parser))}});
            }
            break;
        }
        xml.remove_prefix(n);
    } while (!xml.empty());
    // Must come after the message above, which still asks the parser for its line and error.
    XML_ParserFree(reader.parser);
    if (!reader.error.empty()) {
        if (error) *error = reader.error;
        return std::nullopt;
    }
    return std::move(reader.result);
}

// Reads the three digits after the first space: in "HTTP/1.1 404 Not Found" the space is at 8, and
// positions 9 to 11 build 4, 40 and 404. A line of another form gives 0, as does a fourth digit.
int ParseStatusLine(std::string_view line) {
    size_t b = line.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return 0;
    line.remove_prefix(b);
    if (!line.starts_with("HTTP/")) return 0;
    size_t sp = line.find(' ');
    if (sp == std::string_view::npos || sp + 4 > line.size()) return 0;
    int code = 0;
    for (size_t i = sp + 1; i < sp + 4; i++) {
        if (line[i] < '0' || line[i] > '9') return 0;
        code = code * 10 + (line[i] - '0');
    }
    if (sp + 4 < line.size() && line[sp + 4] != ' ' && line[sp + 4] != '\r' && line[sp + 4] != '\n')
        return 0;
    return code;
}

// Goes through the text once, so the ampersands it inserts are not escaped again.
std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace DavBody {

constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Asks for the same properties at each step, so one answer tells Discover whether it has reached a
// book, a home set's owner or a pointer to the principal.
std::string PropfindDiscovery() {
    return std::string(kHead) +
           "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop>"
           "<d:resourcetype/><d:current-user-principal/><c:addressbook-home-set/>"
           "<c:default-addressbook-URL/><d:displayname/></d:prop></d:propfind>";
}

// resourcetype is what lets ListEtags leave out collections.
std::string PropfindEtags() {
    return std::string(kHead) +
           "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop>"
           "</d:propfind>";
}

// An empty token gives an empty element, which asks for all members; level 1 limits the report to
// direct members.
std::string SyncCollection(std::string_view token) {
    return std::string(kHead) + "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
           XmlEscape(token) +
           "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
           "</d:sync-collection>";
}

// paths must be percent-encoded already; the escaping here is for XML alone, such as an ampersand
// in a path.
std::string Multiget(const std::vector<std::string>& paths) {
    std::string out = std::string(kHead) +
                      "<c:addressbook-multiget xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/>"
                      "<c:address-data/></d:prop>";
    for (const std::string& p : paths)
        out += "<d:href>" + XmlEscape(p) + "</d:href>";
    return out + "</c:addressbook-multiget>";
}

std::string QueryAll() {
    return std::string(kHead) +
           "<c:addressbook-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
           "<d:prop><d:getetag/><c:address-data/></d:prop><c:filter/></c:addressbook-query>";
}

// Both types are needed: collection alone would make an ordinary folder, which Discover does not
// take for an address book.
std::string MkcolAddressBook(std::string_view displayName) {
    return std::string(kHead) +
           "<d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set>"
           "<d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>"
           "<d:displayname>" +
           XmlEscape(displayName) + "</d:displayname></d:prop></d:set></d:mkcol>";
}

} // namespace DavBody
