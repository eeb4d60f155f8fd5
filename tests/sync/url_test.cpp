// Addresses as sync handles them: what is accepted, and hrefs resolved against a base.
#include "Url.h"

#include <gtest/gtest.h>

// Accepted addresses are compared in their normal form: outer spaces, query and fragment go,
// scheme and host turn to lower case while the path keeps its case, and a default port is dropped.
// "/a/../b/./c" becomes "/b/c".
TEST(SyncUrl, ParsesHttpAndHttpsOnly) {
    struct Case {
        const char* text;
        const char* result; // ToString(), or nullptr when refused
    } cases[] = {
        {"https://dav.example.org", "https://dav.example.org/"},
        {"  HTTP://Example.ORG:8080/Dav/alice/?x=1#top ", "http://example.org:8080/Dav/alice/"},
        {"https://example.org:443/a/../b/./c", "https://example.org/b/c"},
        {"http://127.0.0.1:5232/alice/book/", "http://127.0.0.1:5232/alice/book/"},
        {"http://[::1]:5232/", "http://[::1]:5232/"},
        {"ftp://example.org/", nullptr},
        {"example.org", nullptr},
        {"https://user:pw@example.org/", nullptr},
        {"https://example.org:99999/", nullptr},
        {"https://:80/", nullptr},
        {"https://exa mple.org/", nullptr},
        {"https://example.org:44[[[:443/a/", nullptr}, // would read back with another port
        {"https://[::1]x]:443/", nullptr},
        {"https://[]/", nullptr},
        {"https://[fe80::1%eth0]/", nullptr},
    };
    for (const Case& c : cases) {
        auto u = Url::Parse(c.text);
        if (!c.result) {
            EXPECT_FALSE(u) << c.text;
        } else {
            // The result is dereferenced next, so a refusal stops the test here and leaves the
            // later cases unrun.
            ASSERT_TRUE(u) << c.text;
            EXPECT_EQ(u->ToString(), c.result) << c.text;
        }
    }
}

TEST(SyncUrl, ResolvesHrefs) {
    // The closing slash matters: "x.vcf" is added after the base's last slash, so it lands inside
    // book/ and not beside it.
    auto base = Url::Parse("https://dav.example.org/alice/book/");
    ASSERT_TRUE(base);
    struct Case {
        const char* href;
        const char* result;
    } cases[] = {
        {"/alice/book/x.vcf", "https://dav.example.org/alice/book/x.vcf"},
        {"x.vcf", "https://dav.example.org/alice/book/x.vcf"},
        {"../../../../etc", "https://dav.example.org/etc"},
        {"https://other.example.org/y", "https://other.example.org/y"},
        {"//cdn.example.org/z", "https://cdn.example.org/z"},
        {"/a b/\xC3\xA9\n", "https://dav.example.org/a%20b/%C3%A9%0A"}, // raw bytes go encoded
    };
    // Climbing above the root stops at the root, and an href that starts with two slashes takes
    // only the scheme from the base.
    for (const Case& c : cases) {
        auto u = base->Resolve(c.href);
        ASSERT_TRUE(u) << c.href;
        EXPECT_EQ(u->ToString(), c.result) << c.href;
    }
}

TEST(SyncUrl, PathsDecodeAndEncodeBackToOneSpelling) {
    // Escapes work with either letter case, so %2f becomes a slash, while the incomplete or
    // non-hex "%zz" and "%4" stay as they are.
    EXPECT_EQ(DecodePath("/a%20b/%C3%A9%2f%zz%4"), "/a b/\xC3\xA9/%zz%4");
    EXPECT_EQ(EncodePath("/a b/\xC3\xA9@x.vcf"), "/a%20b/%C3%A9@x.vcf");
    // The percent sign itself must be encoded. If "%41" went out unchanged, decoding would turn it
    // into "A" and the path would name something else.
    EXPECT_EQ(DecodePath(EncodePath("/%41 ?#\"<>")), "/%41 ?#\"<>");
}

// With https any host will do. With http the host must be localhost, [::1] or a full four-part 127
// address in plain decimal.
TEST(SyncUrl, PasswordsTravelOverHttpsOrStayOnThisComputer) {
    const struct {
        const char* url;
        bool keeps;
    } cases[] = {
        {"https://dav.example.org/", true},
        {"http://localhost:5232/", true},
        {"http://127.0.0.1:5232/", true},
        {"http://127.1.2.3/", true},
        {"http://[::1]:5232/", true},
        {"http://dav.example.org/", false},
        {"http://192.168.1.10:5232/", false},
        {"http://127.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1.5/", false}, // looked up as a name
        {"http://127./", false},
        {"http://127.1/", false},        // 127.0.0.1 to some readers, a name to others
        {"http://127.0.0.010/", false},  // octal to some readers
        {"http://127.0.0.256/", false},
        {"http://127.255.255.255/", true},
    };
    for (const auto& c : cases) {
        auto u = Url::Parse(c.url);
        // Every address here parses, even those that must not carry a password; that decision
        // belongs to KeepsSecrets alone.
        ASSERT_TRUE(u) << c.url;
        EXPECT_EQ(u->KeepsSecrets(), c.keeps) << c.url;
    }
}
