/*
 * Asks the desktop portal over D-Bus for a file dialog and turns its reply into local paths.
 * Choose subscribes a PortalResponse to the request's Response signal, builds the options and only
 * then sends the call, without blocking. The reply to that call matters only when it is an error;
 * the chosen files arrive with the signal, and PathOfFileUri decodes their URIs. Both ways end in
 * Finish, which lets one answer through and disposes of the waiter. The stream operators let Qt
 * marshal the filter options.
 */
#include "PortalChooser.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <unistd.h>

// The portal's filters, a(sa(us)): a name and its rules, each a kind (0 a glob pattern, 1 a
// MIME type) and its text.
struct PortalFilterRule {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString name;
    QList<PortalFilterRule> rules;
};
Q_DECLARE_METATYPE(PortalFilterRule)
Q_DECLARE_METATYPE(PortalFilter)

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilterRule& rule) {
    // The order and types of the fields written here make the D-Bus signature (us), so the reading
    // operator must take them in the same order.
    out.beginStructure();
    out << rule.kind << rule.pattern;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilterRule& rule) {
    in.beginStructure();
    in >> rule.kind >> rule.pattern;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter) {
    out.beginStructure();
    // Each rule goes through the operator for PortalFilterRule, which makes the whole (sa(us)).
    out << filter.name << filter.rules;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter) {
    in.beginStructure();
    in >> filter.name >> filter.rules;
    in.endStructure();
    return in;
}

namespace {

const char* kService = "org.freedesktop.portal.Desktop";
const char* kPath = "/org/freedesktop/portal/desktop";
const char* kChooser = "org.freedesktop.portal.FileChooser";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Waits for the Response of one request, then hands the paths on and goes.
class PortalResponse : public QObject {
    Q_OBJECT
public:
    PortalResponse(QObject* owner, std::function<void(const std::vector<std::string>&)> answer)
        : QObject(owner), answer(std::move(answer)) {}
    void Finish(const std::vector<std::string>& paths) {
        // An error reply and a signal could both get here before the queued deletion runs; only
        // the first counts.
        if (done) return;
        done = true;
        // Moving the callback out and only queueing the deletion lets the callback destroy the
        // owner, and this object with it: no member is touched afterwards.
        auto give = std::move(answer);
        deleteLater();
        if (give) give(paths);
    }

public slots:
    void response(uint code, const QVariantMap& results) {
        std::vector<std::string> paths;
        // Code 0 means the person confirmed; with any other code the list stays empty, which is
        // how a cancel is reported.
        if (code == 0)
            for (const QString& uri : results.value("uris").toStringList()) {
                std::string path = portal::PathOfFileUri(uri.toStdString());
                if (!path.empty()) paths.push_back(path);
            }
        Finish(paths);
    }

private:
    std::function<void(const std::vector<std::string>&)> answer;
    bool done = false;
};

namespace portal {

bool Available() {
    // Asked once per bus: a test may give the program another one.
    static std::map<std::string, bool> known;
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string key = address ? address : "";
    auto found = known.find(key);
    if (found != known.end()) return found->second;
    bool available = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // Reading its version starts the portal when the bus can, and says whether it is there.
        QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath,
                                                          "org.freedesktop.DBus.Properties", "Get");
        get << QString(kChooser) << QString("version");
        QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
        available = reply.type() == QDBusMessage::ReplyMessage;
    }
    // A no is kept as well as a yes, so the blocking call is made at most once per address.
    known[key] = available;
    return available;
}

std::string PathOfFileUri(const std::string& uri) {
    const std::string scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return "";
    std::string rest = uri.substr(scheme.size());
    // The host part may be empty or name this machine.
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return "";
    std::string path;
    for (size_t i = 0; i < rest.size(); i++) {
        if (rest[i] == '%') {
            // Both digits must lie inside the text, so a cut-off escape such as "%4" at the end
            // makes the whole URI malformed. "%C3" gives 12 * 16 + 3 = 195, one raw byte.
            int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
            int low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
            if (high < 0 || low < 0) return "";
            char byte = char(high * 16 + low);
            // A zero byte cannot be part of a file name and would end the path early in C calls.
            if (byte == '\0') return "";
            path += byte;
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            return "";
        } else {
            path += rest[i];
        }
    }
    return path;
}

bool Choose(const Request& request, QObject* owner,
            std::function<void(const std::vector<std::string>&)> answer) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    static int serial = 0;
    QString token = QString("vindara%1_%2").arg(getpid()).arg(++serial);
    // The request's path is known before the call returns, so that no answer is missed.
    QString sender = bus.baseService().mid(1).replace('.', '_');
    // The portal derives this path from the caller's bus name and the token: ":1.42" becomes
    // "1_42".
    QString handle = QString("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // As a child of owner, the waiter goes when owner does, and the callback is then never called.
    auto* waiter = new PortalResponse(owner, std::move(answer));
    if (!bus.connect(kService, handle, "org.freedesktop.portal.Request", "Response", waiter,
                     SLOT(response(uint, QVariantMap)))) {
        delete waiter;
        return false;
    }
    QVariantMap options;
    options["handle_token"] = token;
    if (!request.filterName.empty() && !request.filterGlob.empty()) {
        // Qt can marshal these types only once they are registered, so this precedes the call.
        qDBusRegisterMetaType<PortalFilterRule>();
        qDBusRegisterMetaType<QList<PortalFilterRule>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        QString glob = QString::fromUtf8(request.filterGlob.c_str());
        PortalFilter type{QString::fromUtf8(request.filterName.c_str()), {{0, glob}}};
        // Globs may be matched by case: "*.pbk" also gets "*.PBK", while one without small letters
        // is not doubled.
        if (glob.toUpper() != glob) type.rules.append({0, glob.toUpper()});
        if (!request.filterMimeType.empty())
            type.rules.append({1, QString::fromUtf8(request.filterMimeType.c_str())});
        PortalFilter every{QString::fromUtf8(request.allFilesName.c_str()), {{0, "*"}}};
        options["filters"] = QVariant::fromValue(QList<PortalFilter>{type, every});
        options["current_filter"] = QVariant::fromValue(type);
    }
    options["modal"] = true;
    // Sent as a byte array, so a folder name that is not UTF-8 survives; the extra byte is the
    // terminating zero the portal expects.
    if (!request.folder.empty())
        options["current_folder"] = QByteArray(request.folder.c_str(), qsizetype(request.folder.size() + 1));
    if (request.save) {
        if (!request.name.empty()) options["current_name"] = QString::fromUtf8(request.name.c_str());
    } else {
        options["multiple"] = request.multiple;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kChooser,
                                                       request.save ? "SaveFile" : "OpenFile");
    call << QString::fromStdString(request.parent) << QString::fromUtf8(request.title.c_str())
         << options;
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), waiter);
    QPointer<PortalResponse> alive(waiter);
    // A successful reply only drops the watcher, since the waiter must stay for the signal.
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, waiter, [alive, pending] {
        pending->deleteLater();
        if (pending->isError() && alive) alive->Finish({});
    });
    return true;
}

} // namespace portal

#include "PortalChooser.moc"
