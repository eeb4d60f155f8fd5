// A real CardDAV server for one test (Radicale, xandikos or sabre/dav): 127.0.0.1 on a free port, its
// storage in a temporary folder that goes with it. The test also speaks to it as another device
// would, with curl, so that what sync did is checked by an independent client.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class DavServer {
public:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "correct horse";

    virtual ~DavServer();
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    virtual const char* Name() const = 0;
    bool Running() const { return pid > 0; }
    void Stop();
    virtual void Start() = 0; // again, on the same port and storage

    std::string Root() const;                       // http(s)://127.0.0.1:PORT/
    std::string Url(const std::string& path) const; // Root() + path
    // An address book's path below the root ("alice/NAME/" on Radicale).
    virtual std::string BookPath(const std::string& name = "book") const = 0;
    std::string BookUrl(const std::string& name = "book") const { return Url(BookPath(name)); }
    int Port() const { return port; }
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

    // Makes an address book; a display name is set when given.
    void MakeBook(const std::string& name = "book", const std::string& displayName = "");
    // Puts a card at BOOK/UID.vcf; returns the status.
    int PutCard(const std::string& uid, const std::string& vcard, const std::string& book = "book");
    int DeleteCard(const std::string& uid, const std::string& book = "book");
    // Fills the address book "book" with the cards of one vCard file, at once.
    virtual void UploadBook(const std::string& vcards) = 0;
    // Every card of an address book, by UID.
    virtual std::map<std::string, std::string> Cards(const std::string& book = "book");

protected:
    explicit DavServer(bool tls);
    // Starts the server's process (its output to the log) and waits until it accepts.
    void Launch(const std::vector<std::string>& argv);

    std::string folder, log;
    std::string fingerprint;
    int port = 0;
    int pid = 0;
    bool tls;
    int requestCount = 0;
    std::string curlAuth = "--basic"; // how the other device's curl logs in
};

// The server a test names: "radicale", "xandikos", "sabre-digest" or "sabre-both".
std::unique_ptr<DavServer> MakeDavServer(const std::string& name);

// Runs a program with its output to outPath (or nowhere); returns its exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& outPath = "/dev/null");
std::string ReadWhole(const std::string& path);
void WriteWhole(const std::string& path, const std::string& bytes);

// A port of 127.0.0.1 that nothing listens on now, and whether something accepts there.
int FreeLoopbackPort();
bool AcceptsConnections(int port);

// A vCard 3.0 with the given lines between VERSION and END (CR-LF added).
std::string Card(const std::string& uid, const std::vector<std::string>& lines);
// The value of the first property of that name in a card ("" when missing).
std::string PropertyOf(const std::string& card, const std::string& name);
// The cards of a vCard stream, by UID.
std::map<std::string, std::string> CardsByUid(const std::string& vcards);
