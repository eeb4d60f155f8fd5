/*
 * Passes messages between copies of a program through a local socket. SocketPath gives both sides
 * the same path, and an empty one makes Send and Listen give up at once. Send blocks while it
 * connects and writes, up to two seconds for each wait. Listen returns once it is set up; Qt's
 * signals then serve its connections, so the receiving thread needs a running event loop.
 */
#include "OtherCopies.h"

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <Message.h>

namespace othercopies {

namespace {

constexpr qint64 kLargestMessage = 64 * 1024;
constexpr int kWaitMs = 2000;

// A folder only this user can enter, made when missing; "" when it cannot be had.
std::string privateFolder(const std::string& path) {
    // The result of mkdir is ignored because the folder may exist already; the checks below decide
    // instead. lstat does not follow a symbolic link, so a link in the folder's place is refused,
    // and so is a mode such as 0750, where 0750 & 077 leaves 050.
    mkdir(path.c_str(), 0700);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 077) != 0)
        return "";
    return path;
}

// Reads one message from a connection and hands it over when it is one of codes.
class Connection : public QObject {
public:
    Connection(QLocalSocket* socket, std::vector<uint32> codes,
               std::function<void(BMessage&)> received)
        : QObject(socket), socket(socket), codes(std::move(codes)), received(std::move(received)) {
        connect(socket, &QLocalSocket::readyRead, this, [this] { read(); });
        // This object is the socket's child, so deleting the socket on disconnect frees both.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void read() {
        bytes += socket->readAll();
        if (bytes.size() < 4) return;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        // Widened to 64 bits before shifting, so a top byte of 0x80 or more cannot make the length
        // negative. Bytes 2C 01 00 00 give 44 + 256 = 300.
        qint64 length = qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
        if (length > kLargestMessage) {
            socket->abort();
            return;
        }
        // The bytes may arrive in pieces; what has come is kept until the whole message is there.
        if (bytes.size() < 4 + length) return;
        BMessage message;
        if (message.Unflatten(bytes.constData() + 4, size_t(length)) == B_OK &&
            std::find(codes.begin(), codes.end(), message.what) != codes.end())
            received(message);
        socket->disconnectFromServer();
    }

    QLocalSocket* socket;
    std::vector<uint32> codes;
    std::function<void(BMessage&)> received;
    QByteArray bytes;
};

} // namespace

std::string SocketPath(const char* signature) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && runtime[0] == '/') {
        folder = privateFolder(std::string(runtime) + "/vindara");
    } else {
        const char* tmp = std::getenv("TMPDIR");
        folder = privateFolder(std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/vindara-" +
                               std::to_string(getuid()));
    }
    if (folder.empty()) return "";
    std::string name = signature ? signature : "";
    // A slash in the signature would otherwise name a subfolder.
    std::replace(name.begin(), name.end(), '/', '-');
    return folder + "/" + name;
}

bool Send(const std::string& path, const BMessage& message) {
    if (path.empty()) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(path.c_str()));
    if (!socket.waitForConnected(kWaitMs)) return false;
    std::string flat = message.Flatten();
    uint32 n = uint32(flat.size());
    char length[4] = {char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
    socket.write(length, 4);
    socket.write(flat.data(), qint64(flat.size()));
    // Once in the socket, the bytes wait there for the running copy, even after this one ends.
    bool sent = socket.waitForBytesWritten(kWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

QLocalServer* Listen(const std::string& path, std::vector<uint32> codes,
                     std::function<void(BMessage&)> received) {
    if (path.empty()) return nullptr;
    QString name = QString::fromLocal8Bit(path.c_str());
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // Listening also fails on a socket file left by a copy that ended. Only a live listener
        // answers the probe, so the file is removed only after the probe fails.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(200)) return nullptr; // another copy listens
        QLocalServer::removeServer(name);
        if (!server->listen(name)) return nullptr;
    }
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw, codes, received] {
        while (QLocalSocket* socket = raw->nextPendingConnection())
            new Connection(socket, codes, received);
    });
    // The caller owns the server from here.
    return server.release();
}

} // namespace othercopies
