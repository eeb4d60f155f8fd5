/*
 * Prepares a Radicale in the base class's folder and starts it, so a constructed object is ready
 * for requests. The constructor writes the user file, the certificate if TLS is wanted, and the
 * configuration that names both; Start comes last because the server reads them. Start can be
 * called again after Stop and reuses the same configuration, hence the same port and storage.
 */
#include "RadicaleServer.h"

#include <stdexcept>

namespace {

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("Radicale fixture: " + what);
}

} // namespace

RadicaleServer::RadicaleServer(bool tls) : DavServer(tls) {
    config = folder + "/config";
    std::string users = folder + "/users";
    // -c creates the file anew, so only the first call has it; on the second it would wipe out
    // alice. Cost 4 is bcrypt's lowest and keeps logins quick.
    Check(RunProgram({"htpasswd", "-B", "-C", "4", "-b", "-c", users, kUser, kPassword}) == 0,
          "htpasswd");
    Check(RunProgram({"htpasswd", "-B", "-C", "4", "-b", users, "bob", "bobs password"}) == 0,
          "htpasswd");
    std::string ssl;
    if (tls) {
        // Clients compare the host in the URL with the certificate, so the address must stand in
        // subjectAltName. Request gives cert.pem to curl as its CA.
        Check(RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                          "-subj", "/CN=vindara-test", "-addext", "subjectAltName=IP:127.0.0.1",
                          "-keyout", folder + "/key.pem", "-out", folder + "/cert.pem"}) == 0,
              "openssl");
        RunProgram(
            {"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", folder + "/cert.pem"},
            folder + "/fingerprint");
        std::string f = ReadWhole(folder + "/fingerprint");
        // openssl prints a label, "=" and then the fingerprint; the line end is trimmed below.
        fingerprint = f.substr(f.find('=') + 1);
        while (!fingerprint.empty() && isspace(static_cast<unsigned char>(fingerprint.back())))
            fingerprint.pop_back();
        ssl = "ssl = True\ncertificate = " + folder + "/cert.pem\nkey = " + folder + "/key.pem\n";
    }
    WriteWhole(config, "[server]\nhosts = 127.0.0.1:" + std::to_string(port) + "\n" + ssl +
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
}

void RadicaleServer::Start() {
    // Without flushing every card to disk (eatmydata): a test's server lives for seconds.
    Launch({"eatmydata", "radicale", "--config", config});
}

void RadicaleServer::UploadBook(const std::string& vcards) {
    Answer a = Request("PUT", BookPath(), vcards, {"Content-Type: text/vcard"});
    Check(a.status == 201 || a.status == 204, "upload answered " + std::to_string(a.status));
}

std::map<std::string, std::string> RadicaleServer::Cards(const std::string& book) {
    // The collection comes back as one plain vCard stream, so there is no XML to unescape.
    Answer a = Request("GET", BookPath(book));
    Check(a.status == 200, "GET answered " + std::to_string(a.status));
    return CardsByUid(a.body);
}
