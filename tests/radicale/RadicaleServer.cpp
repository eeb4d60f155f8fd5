#include "RadicaleServer.h"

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

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs argv with stdout to outPath (or /dev/null); returns the exit status.
int Run(const std::vector<std::string>& args, const std::string& outPath = "/dev/null",
        bool wait = true, int* childPid = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    if (!wait) {
        *childPid = pid;
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("Radicale fixture: " + what);
}

} // namespace

int FreeLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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

RadicaleServer::RadicaleServer(bool tls) : tls(tls) {
    char name[] = "/tmp/vindara-radicale-XXXXXX";
    Check(mkdtemp(name) != nullptr, "no temporary folder");
    folder = name;
    config = folder + "/config";
    log = folder + "/radicale.log";
    std::string users = folder + "/users";
    Check(Run({"htpasswd", "-B", "-C", "4", "-b", "-c", users, kUser, kPassword}) == 0, "htpasswd");
    Check(Run({"htpasswd", "-B", "-C", "4", "-b", users, "bob", "bobs password"}) == 0, "htpasswd");
    port = FreeLoopbackPort();
    std::string ssl;
    if (tls) {
        Check(Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                   "-subj", "/CN=vindara-test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   folder + "/key.pem", "-out", folder + "/cert.pem"}) == 0,
              "openssl");
        Run({"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", folder + "/cert.pem"},
            folder + "/fingerprint");
        std::string f = ReadAll(folder + "/fingerprint");
        fingerprint = f.substr(f.find('=') + 1);
        while (!fingerprint.empty() && isspace(static_cast<unsigned char>(fingerprint.back())))
            fingerprint.pop_back();
        ssl = "ssl = True\ncertificate = " + folder + "/cert.pem\nkey = " + folder + "/key.pem\n";
    }
    WriteAll(config, "[server]\nhosts = 127.0.0.1:" + std::to_string(port) + "\n" + ssl +
                         "[auth]\ntype = htpasswd\nhtpasswd_filename = " + users +
                         "\nhtpasswd_encryption = bcrypt\ndelay = 0\n"
                         "[rights]\ntype = owner_only\n"
                         "[storage]\nfilesystem_folder = " +
                         folder +
                         "/collections\n"
                         "[web]\ntype = none\n[logging]\nlevel = warning\n");
    Start();
}

RadicaleServer::~RadicaleServer() {
    Stop();
    std::filesystem::remove_all(folder);
}

void RadicaleServer::Start() {
    if (pid > 0) return;
    int child = 0;
    // Without flushing every card to disk (eatmydata): a test's server lives for seconds.
    Run({"eatmydata", "radicale", "--config", config}, log, false, &child);
    pid = child;
    // Ready once it accepts connections; a server that died says why in its log.
    for (int i = 0; i < 1000 && !AcceptsConnections(port); i++) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            Check(false, "Radicale ended: " + ReadAll(log));
        }
        usleep(10000);
    }
}

void RadicaleServer::Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
    pid = 0;
}

std::string RadicaleServer::Root() const {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + "/";
}

std::string RadicaleServer::Url(const std::string& path) const {
    return Root() + path;
}

RadicaleServer::Answer RadicaleServer::Request(const std::string& method, const std::string& path,
                                               const std::string& body,
                                               const std::vector<std::string>& headers) {
    std::string n = std::to_string(++requestCount);
    std::string bodyFile = folder + "/req" + n, outFile = folder + "/out" + n,
                headFile = folder + "/head" + n, codeFile = folder + "/code" + n;
    std::vector<std::string> args = {
        "curl", "-s",    "-X", method,   "-u", std::string(kUser) + ":" + kPassword,
        "-o",   outFile, "-D", headFile, "-w", "%{http_code}"};
    if (tls) args.insert(args.end(), {"--cacert", folder + "/cert.pem"});
    if (!body.empty()) {
        WriteAll(bodyFile, body);
        args.insert(args.end(), {"--data-binary", "@" + bodyFile});
    }
    for (const auto& h : headers)
        args.insert(args.end(), {"-H", h});
    args.push_back(Url(path));
    Run(args, codeFile);
    Answer a;
    a.status = std::atoi(ReadAll(codeFile).c_str());
    a.body = ReadAll(outFile);
    std::istringstream head(ReadAll(headFile));
    for (std::string line; std::getline(head, line);) {
        if (line.size() > 5 && strncasecmp(line.c_str(), "etag:", 5) == 0) {
            a.etag = line.substr(5);
            a.etag.erase(0, a.etag.find_first_not_of(' '));
            while (!a.etag.empty() && isspace(static_cast<unsigned char>(a.etag.back())))
                a.etag.pop_back();
        }
    }
    for (const auto& f : {bodyFile, outFile, headFile, codeFile})
        std::filesystem::remove(f);
    return a;
}

void RadicaleServer::MakeBook(const std::string& name) {
    Answer a = Request("MKCOL", std::string(kUser) + "/" + name + "/",
                       "<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" "
                       "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop><resourcetype>"
                       "<collection/><C:addressbook/></resourcetype></prop></set></mkcol>",
                       {"Content-Type: application/xml"});
    Check(a.status == 201, "MKCOL answered " + std::to_string(a.status));
}

int RadicaleServer::PutCard(const std::string& uid, const std::string& vcard) {
    return Request("PUT", "alice/book/" + uid + ".vcf", vcard, {"Content-Type: text/vcard"}).status;
}

int RadicaleServer::DeleteCard(const std::string& uid) {
    return Request("DELETE", "alice/book/" + uid + ".vcf").status;
}

void RadicaleServer::UploadBook(const std::string& vcards) {
    Answer a = Request("PUT", "alice/book/", vcards, {"Content-Type: text/vcard"});
    Check(a.status == 201 || a.status == 204, "upload answered " + std::to_string(a.status));
}

std::map<std::string, std::string> RadicaleServer::Cards() {
    Answer a = Request("GET", "alice/book/");
    Check(a.status == 200, "GET answered " + std::to_string(a.status));
    std::map<std::string, std::string> out;
    size_t at = 0;
    for (;;) {
        size_t begin = a.body.find("BEGIN:VCARD", at);
        if (begin == std::string::npos) break;
        size_t end = a.body.find("END:VCARD", begin);
        if (end == std::string::npos) break;
        end += 9;
        std::string card = a.body.substr(begin, end - begin) + "\r\n";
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
        std::string prop = head.substr(0, head.find(';'));
        if (prop.find('.') != std::string::npos) prop = prop.substr(prop.find('.') + 1);
        if (strcasecmp(prop.c_str(), name.c_str()) == 0) return line.substr(colon + 1);
    }
    return {};
}
