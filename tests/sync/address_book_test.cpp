// Choosing the address book: the one named, else the one set up before, the only one, the
// server's default or "Contacts"; otherwise the person chooses from the list, on each server.
#include "AddressBookChoice.h"
#include "SyncFixture.h"

namespace {

// The path is joined straight to the host, so it has to start with a slash. The parsed URL is
// dereferenced without a check, so it must also be well formed.
DavSession::AddressBook Book(const std::string& path, const std::string& name,
                             bool isDefault = false) {
    return {*Url::Parse("https://dav.example.org" + path), name, isDefault};
}

class AddressBooks : public EveryServer {
protected:
    // The server is given by its root and not by a book's URL, so set-up has to look for the
    // address books itself. An empty wanted leaves the choice to the other rules.
    SyncSetup Setup(const std::string& file, const std::string& wanted = "") {
        SyncSetup s{folder + "/" + file,
                    server->Root(),
                    DavServer::kUser,
                    "echo 'correct horse'",
                    "",
                    "",
                    0};
        s.addressBook = wanted;
        return s;
    }
    // Sorted, so that the order a server lists its books in does not matter. The order is by
    // bytes: "Contacts" comes before "b2" because capitals sort first.
    std::vector<std::string> Offered(const SyncResult& r) {
        std::vector<std::string> names;
        for (const OfferedBook& b : r.books)
            names.push_back(b.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads the account as it was stored, not as the set-up's result reports it, so a choice that
    // was announced but not kept would show.
    std::string TakenBy(const std::string& file) {
        SyncAccount a;
        EXPECT_TRUE(SyncAccounts::Find(folder + "/" + file, a));
        return a.addressBook;
    }
};

} // namespace

TEST(AddressBookChoice, TheNamedThenTheCurrentThenTheOnlyThenTheDefaultThenContacts) {
    auto contacts = Book("/a/contacts/", "Contacts"), b2 = Book("/a/b2/", "b2"),
         big = Book("/a/big/", "Big ones"), work = Book("/a/work/", "Work", true);
    // chosen is an index into that case's own books, so reordering a list means changing the
    // number too: {b2, contacts, big} expects 1 for Contacts.
    struct Case {
        const char* what;
        std::vector<DavSession::AddressBook> books;
        std::string wanted, current;
        int chosen; // -1: the person chooses
    } cases[] = {
        {"Contacts among others", {b2, contacts, big}, "", "", 1},
        {"the server's default before Contacts", {contacts, work}, "", "", 1},
        {"the only one", {b2}, "", "", 0},
        {"several, none preferred", {b2, big}, "", "", -1},
        {"by display name, in any case", {b2, big, contacts}, "big ONES", "", 1},
        {"by URL", {b2, big}, "https://dav.example.org/a/b2/", "", 0},
        {"by path, without its slash", {b2, big}, "/a/big", "", 1},
        {"the one set up before", {contacts, b2, big}, "", "https://dav.example.org/a/big/", 2},
        {"a name the server does not have", {b2, big}, "nope", "", -1},
    };
    for (const Case& c : cases) {
        SyncError why;
        EXPECT_EQ(ChooseAddressBook(c.books, c.wanted, c.current, why), c.chosen) << c.what;
        // The error is looked at only where nothing was chosen. Each such case must offer b2, as
        // its name and URL are what the message is searched for.
        if (c.chosen >= 0) continue;
        EXPECT_EQ(why.kind, SyncError::Choose) << c.what;
        EXPECT_NE(why.message.find("\"b2\" (https://dav.example.org/a/b2/)"), std::string::npos)
            << c.what << ": " << why.message;
    }
}

TEST_P(AddressBooks, SetUpFromTheRootTakesContactsOrAsks) {
    // The fixture's server already has "book", so these two make three, none of them called
    // Contacts.
    server->MakeBook("b2");
    server->MakeBook("big");
    SyncResult several = SetUpSync(Setup("several.pbk"));
    EXPECT_FALSE(several.ok);
    EXPECT_EQ(several.error.kind, SyncError::Choose) << several.message;
    EXPECT_EQ(Offered(several), (std::vector<std::string>{"b2", "big", "book"}));
    EXPECT_NE(several.message.find("\"big\" (" + server->BookUrl("big") + ")"), std::string::npos)
        << several.message;
    EXPECT_FALSE(std::filesystem::exists(folder + "/several.pbk"));

    // Both rounds use the same file, so the second one names the book in capitals for a phone book
    // that already has an account.
    for (const char* wanted : {"big", "BIG"}) {
        SyncResult named = SetUpSync(Setup("named.pbk", wanted));
        ASSERT_TRUE(named.ok) << named.message;
        EXPECT_EQ(TakenBy("named.pbk"), server->BookUrl("big"));
        EXPECT_EQ(named.books[named.chosen].name, "big");
    }
    SyncResult byUrl = SetUpSync(Setup("url.pbk", server->BookUrl("b2")));
    ASSERT_TRUE(byUrl.ok) << byUrl.message;
    EXPECT_EQ(TakenBy("url.pbk"), server->BookUrl("b2"));
    // Set up again without a name: the one chosen before stays.
    ASSERT_TRUE(SetUpSync(Setup("url.pbk")).ok);
    EXPECT_EQ(TakenBy("url.pbk"), server->BookUrl("b2"));

    // "c" is the last part of the URL and "Contacts" the display name. It is made this late
    // because the first set-up above must find no Contacts to fall back on.
    server->MakeBook("c", "Contacts");
    SyncResult contacts = SetUpSync(Setup("contacts.pbk"));
    ASSERT_TRUE(contacts.ok) << contacts.message;
    EXPECT_EQ(TakenBy("contacts.pbk"), server->BookUrl("c"));
    EXPECT_EQ(Offered(contacts), (std::vector<std::string>{"Contacts", "b2", "big", "book"}));
}

INSTANTIATE_TEST_SUITE_P(Servers, AddressBooks, testing::Values("radicale", "xandikos"),
                         ServerTestName);
