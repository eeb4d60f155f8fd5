// The note's detail lines on a real server (Radicale, xandikos): a line the book shows for an
// e-mail address or a number is that property on the server wherever it stands in the note,
// never text of the server's NOTE, and other clients and a second book see the same card.
#include "SyncFixture.h"

#include <vcard.h>

namespace {

class DetailLines : public EveryServer {
protected:
    // The card's lines without VERSION, UID, PRODID and REV, sorted (Radicale sorts them).
    std::vector<std::string> Lines(const std::string& uid) {
        std::vector<vcard::Card> cards = vcard::ReadAll(CardOf(uid));
        std::vector<std::string> lines;
        for (const vcard::Property& p : cards.at(0).properties) {
            if (p.name == "UID" || p.name == "PRODID" || p.name == "REV") continue;
            std::string line = p.name;
            for (const vcard::Parameter& param : p.parameters) {
                line += ";" + param.name + "=";
                for (size_t i = 0; i < param.values.size(); i++)
                    line += (i ? "," : "") + param.values[i];
            }
            lines.push_back(line + ":" + p.value);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_P(DetailLines, NeverGoBackIntoTheServersNote) {
    PutThere("jon", Card("jon", {"FN:Jon Ek", "TEL;TYPE=CELL:070 1", "EMAIL:jon@example.org"}));
    SyncOk();
    ASSERT_EQ(Book().at(0).note, "Email: jon@example.org");

    // A line added after the detail line: the server's NOTE is the person's line alone, and
    // the e-mail address keeps its place before it.
    ChangeHere("Jon Ek", [](SyncContact& c) { c.note += "\ncall after 6"; });
    SyncOk();
    EXPECT_EQ(Lines("jon"), (std::vector<std::string>{"EMAIL;X-VINDARA-LINE=0:jon@example.org",
                                                      "FN:Jon Ek", "NOTE:call after 6",
                                                      "TEL;TYPE=CELL:070 1"}));
    EXPECT_EQ(Book().at(0).note, "Email: jon@example.org\ncall after 6");
    ExpectInStep();

    // Text before the detail line and a detail typed in the middle of the note.
    ChangeHere("Jon Ek", [](SyncContact& c) {
        c.note = "back door\nEmail: jon@example.org\nPhone (work): 555 0101\ncall after 6";
    });
    SyncOk();
    EXPECT_EQ(Lines("jon"),
              (std::vector<std::string>{"EMAIL;X-VINDARA-LINE=1:jon@example.org", "FN:Jon Ek",
                                        "NOTE:back door\\ncall after 6", "TEL;TYPE=CELL:070 1",
                                        "TEL;TYPE=work;X-VINDARA-LINE=2:555 0101"}));
    EXPECT_EQ(Book().at(0).note,
              "back door\nEmail: jon@example.org\nPhone (work): 555 0101\ncall after 6");
    ExpectInStep();

    // A second book on the account sees the same note, each detail once.
    std::string second = folder + "/second.pbk";
    SyncSetup setup{second, server->BookUrl(), DavServer::kUser, "echo 'correct horse'", "", "", 0};
    ASSERT_TRUE(SetUpSync(setup).ok);
    SyncResult r = SyncBookFile(second);
    ASSERT_TRUE(r.ok) << r.message;
    Data data;
    ASSERT_TRUE(data.Load(second.c_str()));
    ASSERT_EQ(data.count, 1);
    EXPECT_EQ(std::string(data.people[0]->note),
              "back door\nEmail: jon@example.org\nPhone (work): 555 0101\ncall after 6");

    // A detail line taken out of the note takes its property along.
    ChangeHere("Jon Ek", [](SyncContact& c) { c.note = "back door\ncall after 6"; });
    SyncOk();
    EXPECT_EQ(Lines("jon"), (std::vector<std::string>{"FN:Jon Ek", "NOTE:back door\\ncall after 6",
                                                      "TEL;TYPE=CELL:070 1"}));
    ExpectInStep();
}

INSTANTIATE_TEST_SUITE_P(Servers, DetailLines, testing::Values("radicale", "xandikos"),
                         ServerTestName);

} // namespace
