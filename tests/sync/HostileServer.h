// A web server on this computer that a test points sync at, to see what reaches it and how the
// program stands what it sends back. It writes one line per request it gets ("METHOD PATH
// AUTHORIZATION", "-" for none) to its log, and answers as its mode says:
//   record      401 to everything (a server that wants the password it should never get)
//   redirect    301 to the address given
//   book        a CardDAV address book at any path, with one card, a.vcf
//   endless-propfind, endless-report   the address book, but the PROPFIND or the
//               sync-collection REPORT answers with a body of `bytes` that never ends sooner
//   huge-card   the address book, its card's name `bytes` long
#pragma once

#include "RadicaleServer.h"

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class HostileServer {
public:
    HostileServer(const std::string& folder, const std::string& mode, const std::string& arg = "",
                  long long bytes = 0)
        : port(FreeLoopbackPort()), log(folder + "/requests-" + std::to_string(port)) {
        static const char* script = R"(
import http.server, sys
port, mode, arg, size, log = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
D = 'xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav"'
def book(path):
    return ('<?xml version="1.0"?><d:multistatus %s><d:response><d:href>%s</d:href><d:propstat>'
            '<d:prop><d:resourcetype><d:collection/><c:addressbook/></d:resourcetype></d:prop>'
            '<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>'
            % (D, path)).encode()
LIST = ('<?xml version="1.0"?><d:multistatus %s><d:response><d:href>/book/a.vcf</d:href>'
        '<d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK'
        '</d:status></d:propstat></d:response><d:sync-token>t1</d:sync-token></d:multistatus>'
        % D).encode()
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.0'
    def head(self, status, headers=()):
        self.send_response(status)
        for k, v in headers: self.send_header(k, v)
        self.end_headers()
    def small(self, status, body, headers=()):
        self.head(status, [('Content-Length', str(len(body)))] + list(headers))
        self.wfile.write(body)
    def stream(self, start, piece, end=b''):
        self.head(207, [('Content-Type', 'application/xml')])
        try:
            self.wfile.write(start)
            sent = 0
            while sent < size:
                self.wfile.write(piece); sent += len(piece)
            self.wfile.write(end)
        except (BrokenPipeError, ConnectionResetError):
            pass
    def answer(self):
        n = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(n)
        with open(log, 'a') as f:
            f.write('%s %s %s\n' % (self.command, self.path, self.headers.get('Authorization', '-')))
        if mode == 'record':
            return self.small(401, b'no', [('WWW-Authenticate', 'Basic realm="x"')])
        if mode == 'redirect':
            return self.small(301, b'', [('Location', arg)])
        if self.command == 'PROPFIND':
            if mode == 'endless-propfind':
                return self.stream(b'<?xml version="1.0"?><d:multistatus xmlns:d="DAV:">',
                                   b'<d:response><d:href>/x</d:href></d:response>' * 20000)
            return self.small(207, book(self.path))
        if self.command == 'REPORT' and b'sync-collection' in body:
            if mode == 'endless-report':
                return self.stream(b'<?xml version="1.0"?><d:multistatus xmlns:d="DAV:">',
                                   b'<d:response><d:href>/x</d:href></d:response>' * 20000)
            return self.small(207, LIST)
        if self.command == 'REPORT':
            name = b'x' * size if mode == 'huge-card' else b'Ann'
            card = b'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nFN:' + name + b'\r\nEND:VCARD\r\n'
            return self.small(207, ('<?xml version="1.0"?><d:multistatus %s><d:response>'
                '<d:href>/book/a.vcf</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag>'
                '<c:address-data>' % D).encode() + card + b'</c:address-data></d:prop>'
                b'<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>')
        return self.small(201, b'', [('ETag', '"2"')])
    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCOL = answer
    def log_message(self, *a): pass
http.server.ThreadingHTTPServer(('127.0.0.1', port), H).serve_forever()
)";
        std::string portText = std::to_string(port), size = std::to_string(bytes);
        const char* argv[] = {"python3",        "-c",         script,
                              portText.c_str(), mode.c_str(), arg.c_str(),
                              size.c_str(),     log.c_str(),  nullptr};
        if (posix_spawnp(&pid, "python3", nullptr, nullptr, const_cast<char**>(argv), environ))
            pid = 0;
        for (int i = 0; i < 1000 && !AcceptsConnections(port); i++)
            usleep(10000);
    }
    ~HostileServer() {
        if (pid) kill(pid, SIGTERM);
        if (pid) waitpid(pid, nullptr, 0);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    std::string Book() const { return Root() + "book/"; }
    // What reached the server, one line per request.
    std::string Requests() const {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    pid_t pid = 0;
    int port;
    std::string log;
};
