// A real Radicale CardDAV server for one test: 127.0.0.1 on a free port, htpasswd (bcrypt)
// users, its storage in a temporary folder that goes with it. The test also speaks to it as
// another device would, with curl, so that what sync did is checked by an independent client.
#pragma once

#include <map>
#include <string>
#include <vector>

class RadicaleServer {
public:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "correct horse";

    explicit RadicaleServer(bool tls = false);
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    bool Running() const { return pid > 0; }
    void Stop();
    void Start(); // again, on the same port and storage

    std::string Root() const;                       // http(s)://127.0.0.1:PORT/
    std::string Url(const std::string& path) const; // Root() + path
    std::string BookUrl() const { return Url("alice/book/"); }
    const std::string& Folder() const { return folder; }
    // SHA-256 fingerprint of the TLS certificate, colon-separated upper-case hex.
    const std::string& Fingerprint() const { return fingerprint; }

    struct Answer {
        int status = 0;
        std::string body, etag;
    };
    // One request as another device makes it.
    Answer Request(const std::string& method, const std::string& path, const std::string& body = {},
                   const std::vector<std::string>& headers = {});

    void MakeBook(const std::string& name = "book");
    // Puts a card at alice/book/UID.vcf; returns the status.
    int PutCard(const std::string& uid, const std::string& vcard);
    int DeleteCard(const std::string& uid);
    // Replaces the whole address book with the cards of one vCard file (one request).
    void UploadBook(const std::string& vcards);
    // Every card of the address book, by UID.
    std::map<std::string, std::string> Cards();

private:
    std::string folder, config, log;
    std::string fingerprint;
    int port = 0;
    int pid = 0;
    bool tls;
    int requestCount = 0;
};

// A port of 127.0.0.1 that nothing listens on now, and whether something accepts there.
int FreeLoopbackPort();
bool AcceptsConnections(int port);

// A vCard 3.0 with the given lines between VERSION and END (CR-LF added).
std::string Card(const std::string& uid, const std::vector<std::string>& lines);
// The value of the first property of that name in a card ("" when missing).
std::string PropertyOf(const std::string& card, const std::string& name);
