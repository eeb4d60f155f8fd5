/*
 * Runs a CardDAV server as a child process and talks to it through curl. The constructor makes the
 * temporary folder and picks the port; Launch then starts the process and polls that port until it
 * accepts. MakeBook, PutCard, DeleteCard and Cards all go through Request, which passes its data
 * to and from curl in files in that folder. Stop has to come before the folder is removed, as the
 * server's log lies there. Setup steps that fail throw std::runtime_error, while PutCard and
 * DeleteCard hand the HTTP status back to the test.
 */
#include "DavServer.h"

#include "RadicaleServer.h"
#include "SabreServer.h"
#include "XandikosServer.h"

#include <stdexcept>
#include <strings.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts argv with stdin from /dev/null and stdout and stderr to outPath.
pid_t Spawn(const std::vector<std::string>& args, const std::string& outPath) {
    // The pointers lead into the strings of args, which therefore have to stay alive and unchanged
    // until the spawn call returns. The list must end in a null pointer.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of descriptor 1. Sharing one open file gives both streams a common
    // write position, so neither overwrites the other's output.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid;
    // posix_spawnp searches PATH and returns an error number instead of setting errno; pid is
    // meaningful only when that is 0.
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("CardDAV server fixture: " + what);
}

// Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and not "<". An "&" with no ";" after it
// stays as it is, and an unknown entity name is dropped.
std::string XmlUnescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        size_t end = s.find(';', i);
        if (end == std::string::npos) {
            out += s[i];
            continue;
        }
        std::string name = s.substr(i + 1, end - i - 1);
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (!name.empty() && name[0] == '#') {
            // "&#xD;" and "&#13;" both give a carriage return: the first is read as hex after
            // "#x", the second as decimal after "#".
            long code = name[1] == 'x' ? strtol(name.c_str() + 2, nullptr, 16)
                                       : strtol(name.c_str() + 1, nullptr, 10);
            out += char(code); // the cards of the tests are ASCII where escaped
        }
        i = end;
    }
    return out;
}

} // namespace

// Blocks until the program ends. -1 means that it could not be started or was ended by a signal,
// so it never equals a real exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& outPath) {
    pid_t pid = Spawn(args, outPath);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string. Request relies on this when curl has left
// no output file.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before another program is started to read it.
    std::ofstream(path, std::ios::binary) << bytes;
}

int FreeLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel choose a free port, which getsockname reads back below.
    a.sin_port = 0;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

bool AcceptsConnections(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

std::unique_ptr<DavServer> MakeDavServer(const std::string& name) {
    if (name == "xandikos") return std::make_unique<XandikosServer>();
    if (name == "sabre-digest" || name == "sabre-both")
        return std::make_unique<SabreServer>(name == "sabre-both");
    return std::make_unique<RadicaleServer>();
}

DavServer::DavServer(bool tls) : tls(tls) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/vindara-dav-XXXXXX";
    Check(mkdtemp(name) != nullptr, "no temporary folder");
    folder = name;
    log = folder + "/server.log";
    // Chosen once per object, so a server that is stopped and started again keeps its address.
    port = FreeLoopbackPort();
}

DavServer::~DavServer() {
    // A derived destructor may have stopped the server already; the second call then finds pid 0
    // and does nothing.
    Stop();
    std::filesystem::remove_all(folder);
}

void DavServer::Launch(const std::vector<std::string>& argv) {
    // Starting a server that already runs changes nothing.
    if (pid > 0) return;
    pid = Spawn(argv, log);
    Check(pid > 0, "cannot start " + argv[0]);
    // Ready once it accepts connections; a server that died says why in its log.
    for (int i = 0; i < 2000 && !AcceptsConnections(port); i++) {
        int status;
        // With WNOHANG, waitpid returns the pid only if the child has ended, and reaps it then.
        // pid is cleared before the throw so that Stop won't signal or wait for a process that is
        // gone.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            Check(false, std::string(Name()) + " ended: " + ReadWhole(log));
        }
        // 2000 rounds of 10 ms bound the wait to roughly 20 seconds.
        usleep(10000);
    }
}

void DavServer::Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status;
    // Waits for the process to be gone, so that it no longer holds the port or writes to the
    // folder when the caller restarts it or removes the folder.
    waitpid(pid, &status, 0);
    pid = 0;
}

std::string DavServer::Root() const {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + "/";
}

std::string DavServer::Url(const std::string& path) const {
    return Root() + path;
}

// The body goes to outFile (-o), the headers to headFile (-D) and the status to curl's standard
// output (-w), which RunProgram sends to codeFile. The running number gives each request its own
// files. When no HTTP answer arrives, the status is 0.
DavServer::Answer DavServer::Request(const std::string& method, const std::string& path,
                                     const std::string& body,
                                     const std::vector<std::string>& headers) {
    std::string n = std::to_string(++requestCount);
    std::string bodyFile = folder + "/req" + n, outFile = folder + "/out" + n,
                headFile = folder + "/head" + n, codeFile = folder + "/code" + n;
    std::vector<std::string> args = {
        "curl", "-s",    curlAuth, "-X", method,   "-u", std::string(kUser) + ":" + kPassword,
        "-o",   outFile, "-D", headFile, "-w", "%{http_code}"};
    if (tls) args.insert(args.end(), {"--cacert", folder + "/cert.pem"});
    if (!body.empty()) {
        WriteWhole(bodyFile, body);
        // --data-binary sends the file unchanged; plain --data would strip the line ends that a
        // vCard needs.
        args.insert(args.end(), {"--data-binary", "@" + bodyFile});
    }
    for (const auto& h : headers)
        args.insert(args.end(), {"-H", h});
    args.push_back(Url(path));
    RunProgram(args, codeFile);
    Answer a;
    a.status = std::atoi(ReadWhole(codeFile).c_str());
    a.body = ReadWhole(outFile);
    std::istringstream head(ReadWhole(headFile));
    for (std::string line; std::getline(head, line);) {
        // Header names are compared without regard to case. The value keeps its quotes and loses
        // leading blanks and the trailing CR. If curl went through several answers, as in a digest
        // login, the last ETag wins.
        if (line.size() > 5 && strncasecmp(line.c_str(), "etag:", 5) == 0) {
            a.etag = line.substr(5);
            a.etag.erase(0, a.etag.find_first_not_of(' '));
            while (!a.etag.empty() && isspace(static_cast<unsigned char>(a.etag.back())))
                a.etag.pop_back();
        }
    }
    // bodyFile exists only for a request with a body; removing a missing file is not an error
    // here.
    for (const auto& f : {bodyFile, outFile, headFile, codeFile})
        std::filesystem::remove(f);
    return a;
}

void DavServer::MakeBook(const std::string& name, const std::string& displayName) {
    // The name goes into the XML as given, so a caller has to pass "&" as "&amp;".
    std::string named = displayName.empty() ? "" : "<displayname>" + displayName + "</displayname>";
    Answer a = Request("MKCOL", BookPath(name),
                       "<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" "
                       "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop><resourcetype>"
                       "<collection/><C:addressbook/></resourcetype>" +
                           named + "</prop></set></mkcol>",
                       {"Content-Type: application/xml"});
    Check(a.status == 201, "MKCOL answered " + std::to_string(a.status) + ": " + a.body);
}

int DavServer::PutCard(const std::string& uid, const std::string& vcard, const std::string& book) {
    return Request("PUT", BookPath(book) + uid + ".vcf", vcard, {"Content-Type: text/vcard"})
        .status;
}

int DavServer::DeleteCard(const std::string& uid, const std::string& book) {
    return Request("DELETE", BookPath(book) + uid + ".vcf").status;
}

// Every card's address data, from one addressbook-query without a filter.
std::map<std::string, std::string> DavServer::Cards(const std::string& book) {
    Answer a = Request("REPORT", BookPath(book),
                       "<?xml version=\"1.0\"?><C:addressbook-query xmlns:D=\"DAV:\" "
                       "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:prop><C:address-data/>"
                       "</D:prop><C:filter/></C:addressbook-query>",
                       {"Content-Type: application/xml", "Depth: 1"});
    Check(a.status == 207, "addressbook-query answered " + std::to_string(a.status));
    std::string all;
    for (size_t at = 0;;) {
        // Searched without a namespace prefix, since each server may choose its own.
        size_t tag = a.body.find("address-data", at);
        if (tag == std::string::npos) break;
        size_t close = a.body.find('>', tag);
        if (close == std::string::npos) break;
        at = close + 1;
        if (a.body[close - 1] == '/' || a.body[tag - 1] == '/') continue; // empty, or an end tag
        // A "<" inside a card is escaped, so the next "</" closes the element.
        size_t end = a.body.find("</", at);
        all += XmlUnescaped(a.body.substr(at, end - at));
        at = end;
    }
    // Stray text between the elements does not matter, as CardsByUid keeps only what lies between
    // BEGIN and END.
    return CardsByUid(all);
}

std::map<std::string, std::string> CardsByUid(const std::string& vcards) {
    std::map<std::string, std::string> out;
    size_t at = 0;
    for (;;) {
        size_t begin = vcards.find("BEGIN:VCARD", at);
        if (begin == std::string::npos) break;
        size_t end = vcards.find("END:VCARD", begin);
        if (end == std::string::npos) break;
        // 9 is the length of "END:VCARD". The cut falls before the line end, so CR-LF is added
        // back below.
        end += 9;
        std::string card = vcards.substr(begin, end - begin) + "\r\n";
        // A later card with the same UID replaces the earlier one; cards without a UID share the
        // empty key.
        out[PropertyOf(card, "UID")] = card;
        at = end;
    }
    return out;
}

std::string Card(const std::string& uid, const std::vector<std::string>& lines) {
    std::string out = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\n";
    for (const auto& l : lines)
        out += l + "\r\n";
    return out + "END:VCARD\r\n";
}

std::string PropertyOf(const std::string& card, const std::string& name) {
    std::istringstream in(card);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string head = line.substr(0, colon);
        // "item1.TEL;TYPE=work:2" is reduced to "item1.TEL" here and to "TEL" by the next step,
        // and gives "2". Parameters go first, so a dot inside them is not taken for the end of a
        // group name.
        std::string prop = head.substr(0, head.find(';'));
        if (prop.find('.') != std::string::npos) prop = prop.substr(prop.find('.') + 1);
        if (strcasecmp(prop.c_str(), name.c_str()) == 0) return line.substr(colon + 1);
    }
    return {};
}
