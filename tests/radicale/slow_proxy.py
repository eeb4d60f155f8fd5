# A proxy in front of a real CardDAV server that makes it slow as large servers are slow:
# answers to an addressbook-multiget of more than HOLD_OVER cards are held back, in silence,
# for HOLD seconds; every answer is sent in ten pieces spread over TRICKLE seconds. Given
# PUTS, it passes that many PUT requests on and then closes the connection of every further
# one unanswered, as a network that went away in the middle of a sync.
# Usage: slow_proxy.py UPSTREAM_PORT PORT HOLD_OVER HOLD TRICKLE [PUTS]
import http.client
import http.server
import socketserver
import sys
import threading
import time

upstream, port = int(sys.argv[1]), int(sys.argv[2])
hold_over, hold, trickle = int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
puts_allowed = int(sys.argv[6]) if len(sys.argv) > 6 else -1
puts = 0
puts_lock = threading.Lock()
skipped = {"host", "connection", "content-length", "transfer-encoding", "keep-alive"}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def relay(self):
        global puts
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        if self.command == "PUT" and puts_allowed >= 0:
            with puts_lock:
                puts += 1
                cut = puts > puts_allowed
            if cut:
                self.close_connection = True
                return
        connection = http.client.HTTPConnection("127.0.0.1", upstream)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in skipped}
        connection.request(self.command, self.path, body=body, headers=headers)
        answer = connection.getresponse()
        data = answer.read()
        connection.close()
        if b"addressbook-multiget" in body and body.count(b"href>") // 2 > hold_over:
            time.sleep(hold)
        self.send_response(answer.status, answer.reason)
        for k, v in answer.getheaders():
            if k.lower() not in skipped and k.lower() not in ("date", "server"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        step = max(1, (len(data) + 9) // 10)
        for at in range(0, len(data), step):
            self.wfile.write(data[at:at + step])
            self.wfile.flush()
            time.sleep(trickle / 10)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCOL = do_OPTIONS = relay

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


Server(("127.0.0.1", port), Handler).serve_forever()
