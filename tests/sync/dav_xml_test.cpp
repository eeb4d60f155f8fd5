// Reading servers' multistatus answers: the properties sync needs, whatever the prefixes, and
// a clear refusal of what is not a multistatus document.
#include "DavXml.h"

#include <gtest/gtest.h>

// The three responses cover the shapes a parser has to tell apart: a collection, a card whose
// properties are split over a 200 and a 404 propstat, and a member that has a status of its own
// and no propstat at all.
TEST(DavXml, ReadsMembersTheirEtagsAndCards) {
    auto ms = ParseMultistatus(R"(<?xml version="1.0"?>
<D:multistatus xmlns:D="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav">
  <D:response><D:href>/alice/book/</D:href>
    <D:propstat><D:prop><D:resourcetype><D:collection/><CR:addressbook/></D:resourcetype>
      <D:displayname> Friends &amp; family </D:displayname></D:prop>
      <D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
  <D:response><D:href>/alice/book/a%20b.vcf</D:href>
    <D:propstat><D:prop><D:getetag>"e1"</D:getetag>
      <CR:address-data><![CDATA[BEGIN:VCARD
FN:A & B
END:VCARD
]]></CR:address-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
    <D:propstat><D:prop><D:displayname/></D:prop>
      <D:status>HTTP/1.1 404 Not Found</D:status></D:propstat></D:response>
  <D:response><D:href>/alice/book/gone.vcf</D:href><D:status>HTTP/1.1 404 Not Found</D:status>
  </D:response>
  <D:sync-token>http://radicale/sync/42</D:sync-token>
</D:multistatus>)");
    ASSERT_TRUE(ms);
    // The count is asserted, not just expected, because the lines below index the vector directly
    // and would read past its end if a response were lost.
    ASSERT_EQ(ms->responses.size(), 3u);
    EXPECT_TRUE(ms->responses[0].collection);
    EXPECT_TRUE(ms->responses[0].addressBook);
    // Text values are unescaped and trimmed: " Friends &amp; family " in the XML comes out without
    // the outer blanks and with a plain ampersand.
    EXPECT_EQ(ms->responses[0].displayName, "Friends & family");
    // The href stays percent-encoded, %20 and all. Decoding it here would change the address that
    // later requests have to name.
    EXPECT_EQ(ms->responses[1].href, "/alice/book/a%20b.vcf");
    // The quotes belong to an HTTP entity tag, so they stay in the value.
    EXPECT_EQ(ms->responses[1].etag, "\"e1\"");
    EXPECT_TRUE(ms->responses[1].hasAddressData);
    // Card text, unlike the display name, is not trimmed: the bare ampersand inside CDATA and the
    // newline after END:VCARD both come through as they stand.
    EXPECT_EQ(ms->responses[1].addressData, "BEGIN:VCARD\nFN:A & B\nEND:VCARD\n");
    EXPECT_FALSE(ms->responses[1].collection);
    // This status stands directly in the response, which is how a WebDAV sync report marks a
    // member that is gone. The 404 inside the second response's propstat speaks only of one
    // property.
    EXPECT_EQ(ms->responses[2].status, 404);
    EXPECT_FALSE(ms->responses[2].hasAddressData);
    EXPECT_EQ(ms->syncToken, "http://radicale/sync/42");
}

TEST(DavXml, ReadsDiscoveryProperties) {
    // Here DAV: is the default namespace and the CardDAV prefix is declared on the very element
    // that uses it, so matching has to go by namespace, not by the prefix as written.
    auto ms = ParseMultistatus(
        "<multistatus xmlns=\"DAV:\"><response><href>/</href><propstat><prop>"
        "<current-user-principal><href>/principals/alice/</href></current-user-principal>"
        "<C:addressbook-home-set xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
        "<href>/dav/alice/</href><href>/other/</href></C:addressbook-home-set>"
        "<owner><href>/not/this/</href></owner>"
        "</prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>");
    ASSERT_TRUE(ms);
    ASSERT_EQ(ms->responses.size(), 1u);
    // Four more hrefs are nested in the properties, and none of them may overwrite the response's
    // own.
    EXPECT_EQ(ms->responses[0].href, "/");
    EXPECT_EQ(ms->responses[0].principal, "/principals/alice/");
    // Of several home sets the first is taken, so /other/ is dropped. The href under owner must
    // not land in any of these fields either.
    EXPECT_EQ(ms->responses[0].homeSet, "/dav/alice/");
}

TEST(DavXml, PropertiesOfAFailedPropstatAreNotTaken) {
    auto ms = ParseMultistatus(
        "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/x</d:href><d:propstat><d:prop>"
        "<d:getetag>\"no\"</d:getetag></d:prop><d:status>HTTP/1.1 403 Forbidden</d:status>"
        "</d:propstat></d:response></d:multistatus>");
    ASSERT_TRUE(ms);
    // The response itself is still reported, and only the 403 propstat's etag is left out. An
    // empty etag therefore means that none was given.
    EXPECT_EQ(ms->responses.at(0).etag, "");
}

TEST(DavXml, RefusesWhatIsNotAMultistatus) {
    // The reason is a fragment that the message must contain, not the whole message, so the
    // wording around it can change freely.
    struct Case {
        const char* what;
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"HTML", "<html><body>Welcome</body></html>", "not a multistatus"},
        {"same name, wrong namespace", "<multistatus/>", "not a multistatus"},
        {"cut short", "<multistatus xmlns=\"DAV:\"><response><href>/a", "not well-formed"},
        {"a document type", "<!DOCTYPE m [<!ENTITY a \"aaaa\">]><multistatus xmlns=\"DAV:\"/>",
         "document type"},
        {"plain text", "Internal error", "not well-formed"},
    };
    // HTML and the element without a namespace are well-formed XML and fail on their root element,
    // while the cut-off answer and the plain text fail in the XML parser. The document type is
    // refused even though a proper multistatus element follows it, which keeps entity declarations
    // out.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseMultistatus(c.bytes, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(DavXml, StatusLines) {
    // A code of 0 stands for a line that cannot be read. The number must have exactly three
    // digits, so 20 and 2000 both give 0. Blanks around the line and a missing reason phrase, as
    // in "HTTP/2 207", do no harm.
    struct Case {
        const char* line;
        int code;
    } cases[] = {{"HTTP/1.1 200 OK", 200},
                 {" HTTP/1.1 404 Not Found\n", 404},
                 {"HTTP/2 207", 207},
                 {"HTTP/1.1 20 OK", 0},
                 {"OK", 0},
                 {"HTTP/1.1 2000 OK", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseStatusLine(c.line), c.code) << c.line;
}

TEST(DavXml, RequestBodiesEscapeWhatTheyCarry) {
    // Raw hrefs go in and the body must carry them escaped: an unescaped "&c.vcf" or "<d>" would
    // make the request malformed XML.
    std::string body = DavBody::Multiget({"/a/b&c.vcf", "/a/<d>.vcf"});
    EXPECT_NE(body.find("<d:href>/a/b&amp;c.vcf</d:href>"), std::string::npos);
    EXPECT_NE(body.find("<d:href>/a/&lt;d&gt;.vcf</d:href>"), std::string::npos);
    // The way back: what XmlEscape writes, the parser must read as the same text, here with an
    // ampersand and both angle brackets in one value.
    auto back = ParseMultistatus("<multistatus xmlns=\"DAV:\"><sync-token>" +
                                 XmlEscape("http://x/?a=1&b=<2>") + "</sync-token></multistatus>");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->syncToken, "http://x/?a=1&b=<2>");
}

TEST(DavXml, ReadsTheDefaultAddressBookAServerNames) {
    auto ms = ParseMultistatus(R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav">
  <response><href>/principals/alice/</href>
    <propstat><prop><C:addressbook-home-set><href>/alice/</href></C:addressbook-home-set>
      <C:default-addressbook-URL><href>/alice/work/</href></C:default-addressbook-URL></prop>
      <status>HTTP/1.1 200 OK</status></propstat>
    <propstat><prop><current-user-principal/></prop>
      <status>HTTP/1.1 404 Not Found</status></propstat></response>
</multistatus>)");
    ASSERT_TRUE(ms);
    ASSERT_EQ(ms->responses.size(), 1u);
    EXPECT_EQ(ms->responses[0].homeSet, "/alice/");
    EXPECT_EQ(ms->responses[0].defaultBook, "/alice/work/");
    // The principal was asked for but came back empty in a 404 propstat, so it stays empty, while
    // the 200 propstat of the same response still fills the two fields above.
    EXPECT_EQ(ms->responses[0].principal, "");
}
