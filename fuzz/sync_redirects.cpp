// Fuzzes the choice sync makes on each answer while it finds the address book: follow a
// redirect or not, answer an authentication challenge or not, go on to the principal or home
// set an answer names. Input: the address given on the first line, then one answer a line:
//   STATUS|LOCATION|WWW-AUTHENTICATE|HREF
// (a 207 answer names HREF as the principal, the home set or, with STATUS 2071, an address
// book). Besides no crash and no hang: every request goes to the origin the credentials were
// set up for, over https:// or within this computer, and carries them only as the server
// asked (never in Basic form after a 401 offering a Digest this program answers); a session
// stops after a bounded number of requests.
#include <Dav.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) abort();
}

std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, by))
        out.push_back(part);
    return out;
}

class Scripted : public HttpClient {
public:
    Scripted(std::vector<std::string> answers, Url origin)
        : answers(std::move(answers)), origin(std::move(origin)) {}

    HttpResponse Send(const HttpRequest& request) override {
        auto url = Url::Parse(request.url);
        Check(url && url->Origin() == origin.Origin() && url->KeepsSecrets());
        // The password goes as the last 401 asked: in Basic form only when that offered no
        // Digest this program answers, and never before a server asked.
        for (const auto& [name, value] : request.headers)
            if (name == "Authorization") {
                Check(value.starts_with("Digest ") || value.starts_with("Basic "));
                if (value.starts_with("Basic ")) Check(asked && !digestOffered);
            }
        Check(++sent <= 200);
        HttpResponse r;
        if (next >= answers.size()) {
            r.status = 404;
            return r;
        }
        auto fields = Split(answers[next++], '|');
        fields.resize(4);
        r.status = std::atoi(fields[0].substr(0, 5).c_str());
        bool book = r.status == 2071;
        if (book) r.status = 207;
        if (!fields[1].empty()) r.headers.emplace_back("location", fields[1]);
        if (!fields[2].empty()) r.headers.emplace_back("www-authenticate", fields[2]);
        if (r.status == 401) {
            asked = true;
            digestOffered = ChooseDigest(ParseChallenges(fields[2])).has_value();
        }
        if (r.status == 207) {
            std::string href = fields[3];
            r.body = "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
                     "<response><href>" + href + "</href><propstat><prop>" +
                     (book ? "<resourcetype><collection/><C:addressbook/></resourcetype>"
                           : "<current-user-principal><href>" + href +
                                 "</href></current-user-principal><C:addressbook-home-set><href>" +
                                 href + "</href></C:addressbook-home-set>") +
                     "</prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>";
        }
        return r;
    }

private:
    std::vector<std::string> answers;
    Url origin;
    size_t next = 0;
    int sent = 0;
    bool asked = false, digestOffered = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines = Split(std::string(reinterpret_cast<const char*>(data), size), '\n');
    if (lines.empty()) return 0;
    auto given = Url::Parse(lines[0]);
    if (!given) return 0;
    lines.erase(lines.begin());
    if (lines.size() > 64) lines.resize(64);
    Scripted server(lines, *given);
    DavSession dav(server, "alice", "secret");
    Url book;
    SyncError error;
    bool found = dav.Discover(lines.empty() ? given->ToString() : given->ToString(), book, error);
    if (found) {
        Check(book.Origin() == given->Origin());
        std::vector<DavSession::Member> members;
        dav.ListEtags(book, members, error);
    } else {
        Check(!error.message.empty());
    }
    return 0;
}
