/*
 * Sends one request at a time over Qt Network and waits in a local event loop until the reply has
 * finished, timed out or been cut off. While the loop runs, handlers on the reply collect the
 * body, watch its size, judge certificate errors and restart the silence timer. They leave their
 * findings in locals of Send, which afterwards decides from these, in a fixed order, whether the
 * result is an answer with a status or a failure.
 */
#include "HttpClients.h"
#include "translate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <QUrl>

namespace {

// Gives upper-case hex with colons, so the bytes ab 0f become "AB:0F". Excused compares this text
// exactly, so an accepted fingerprint has to be in the same form.
std::string Fingerprint(const QSslCertificate& c) {
    return c.digest(QCryptographicHash::Sha256).toHex(':').toUpper().toStdString();
}

// Asked only when there is no status and none of Send's own flags explains the failure.
HttpFailure FailureOf(QNetworkReply::NetworkError e) {
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailure::Unreachable;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the silence limit aborts the reply
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailure::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Tls;
    default:
        return HttpFailure::Other;
    }
}

constexpr qint64 kChunk = 1 << 20;

// The manager is made by the first Send and reused by later ones. Qt ties it to the thread that
// made it, so a client has to stay on the thread of its first Send.
class QtHttpClient : public HttpClient {
public:
    QtHttpClient(std::string accepted, std::string acceptedHost, int timeoutSeconds)
        : accepted(std::move(accepted)), acceptedHost(std::move(acceptedHost)),
          timeoutMs(timeoutSeconds * 1000) {}

    HttpResponse Send(const HttpRequest& request) override {
        if (!manager) {
            manager = std::make_unique<QNetworkAccessManager>();
            // A redirect comes back to the caller as an ordinary answer with its 3xx status and
            // headers; the request and its credentials are not sent on to another address from
            // here.
            manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        }
        QNetworkRequest q(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
        // Neither read from a cache nor saved to one: the caller sees what the server holds now.
        q.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        q.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        for (const auto& [name, value] : request.headers)
            q.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        QNetworkReply* reply = manager->sendCustomRequest(
            q, QByteArray::fromStdString(request.method), QByteArray::fromStdString(request.body));

        HttpResponse response;
        bool untrusted = false, mismatch = false;
        // The body is taken as it comes, Qt holding at most a chunk of it, and never beyond
        // the request's limit: the reply is cut off the moment it would be.
        bool tooLarge = false;
        reply->setReadBufferSize(kChunk);
        // The flag is set before the abort because aborting emits the reply's signals at once, and
        // take must then do nothing more.
        auto refuse = [&] {
            tooLarge = true;
            response.body.clear();
            response.body.shrink_to_fit();
            reply->abort();
        };
        // Nothing is taken before a status is known. The size is checked before reading: with a
        // limit of 10 and 8 bytes held, 2 more are taken, but 3 more would make 11 and the reply
        // is refused.
        auto take = [&] {
            if (tooLarge || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
                return;
            if (response.body.size() + size_t(reply->bytesAvailable()) > request.limit)
                return refuse();
            QByteArray part = reply->readAll();
            response.body.append(part.constData(), size_t(part.size()));
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            bool known = false;
            // An announced length over the limit ends the reply before its body is fetched.
            // Without a usable length, known stays false or length is 0, and the check in take has
            // to do.
            qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && length > 0 && size_t(length) > request.limit) refuse();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
        QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                         [&](const QList<QSslError>& errors) {
                             // The decision has to fall inside this handler: unless
                             // ignoreSslErrors is called before it returns, Qt ends the handshake
                             // as failed.
                             QSslCertificate peer = reply->sslConfiguration().peerCertificate();
                             std::string print = Fingerprint(peer);
                             if (Excused(errors, print, q.url())) {
                                 reply->ignoreSslErrors(errors);
                                 return;
                             }
                             // A wrong host name outweighs the other errors, wherever it stands in
                             // the list. The response then carries no fingerprint, and the failure
                             // becomes Tls instead of Untrusted.
                             for (const QSslError& e : errors)
                                 if (e.error() == QSslError::HostNameMismatch) {
                                     // No acceptance mends that: it is another host's.
                                     mismatch = true;
                                     response.failureText = e.errorString().toStdString();
                                     return;
                                 }
                             untrusted = true;
                             // The fingerprint goes out in the same form that accepted is compared
                             // with, so the caller can hand it back unchanged to a new client.
                             response.certificate = print;
                             response.certificateSubject = peer.subjectDisplayName().toStdString();
                             response.failureText = errors.first().errorString().toStdString();
                         });
        // The limit is on silence, not on the whole answer: a large answer that keeps coming
        // is waited for, however long it takes; a server that says nothing for the limit is
        // given up on.
        QTimer silence;
        silence.setSingleShot(true);
        bool silent = false; // then even an answer begun is no answer
        QObject::connect(&silence, &QTimer::timeout, reply, [reply, &silent] {
            silent = true;
            reply->abort();
        });
        // Each sign of life starts the full time again: with a limit of 60 seconds, pieces 50
        // seconds apart can go on for hours, while one gap of 60 seconds ends the reply.
        auto heard = [&silence, this] { silence.start(timeoutMs); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, &silence, heard);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &silence, heard);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &silence, heard);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished will not emit finished again, so entering the loop for
        // it would wait with nothing to end it.
        if (!reply->isFinished()) {
            silence.start(timeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }

        // Fetches what arrived after the last readyRead; the size limit holds for this rest too,
        // so tooLarge can still be set here.
        take();
        QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The order matters. The size limit and the silence can both strike after the status line
        // has come, so they are asked before the status. Any status, 404 or 500 included, counts
        // as an answer and sets no failure.
        if (tooLarge) {
            response.failure = HttpFailure::TooLarge;
        } else if (silent) {
            response.failure = HttpFailure::Timeout;
            response.failureText = TRANSLATE("the server stopped answering");
        } else if (status.isValid()) {
            response.status = status.toInt();
            // Names are put in lower case, so callers can look a header up without regard to how
            // the server wrote it.
            for (const auto& [name, value] : reply->rawHeaderPairs())
                response.headers.emplace_back(name.toLower().toStdString(), value.toStdString());
        } else if (untrusted) {
            // Asked before the reply's own error, which would report the refused certificate
            // merely as a failed handshake.
            response.failure = HttpFailure::Untrusted;
        } else if (mismatch) {
            response.failure = HttpFailure::Tls;
        } else {
            response.failure = FailureOf(reply->error());
            response.failureText = reply->errorString().toStdString();
        }
        // The handlers refer to locals of this call, so the reply goes, and its connections with
        // it, while those still exist.
        delete reply;
        return response;
    }

private:
    std::string accepted, acceptedHost;
    int timeoutMs;

    // Whether the errors are only that no authority vouches for the certificate the user
    // accepted for this host. A certificate that names another host is never excused.
    bool Excused(const QList<QSslError>& errors, const std::string& print, const QUrl& url) const {
        // For example "[::1]" becomes "::1". The URL's host is put in lower case below but
        // acceptedHost is not, so it must be given in lower case to match.
        std::string host = acceptedHost; // QUrl gives an IPv6 address without its brackets
        if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
        // Without an accepted fingerprint or host nothing is excused, which is the case for a
        // client made with the defaults.
        if (accepted.empty() || print != accepted || host.empty() ||
            url.host().toLower().toStdString() != host)
            return false;
        for (const QSslError& e : errors)
            if (e.error() == QSslError::HostNameMismatch) return false;
        return true;
    }
    std::unique_ptr<QNetworkAccessManager> manager;
};

} // namespace

std::unique_ptr<HttpClient> MakeHttpClient(const std::string& acceptedCertificate,
                                           const std::string& acceptedHost, int timeoutSeconds) {
    // The event loop and the network classes need an application object, so it is ensured before
    // any request.
    EnsureQtCore();
    return std::make_unique<QtHttpClient>(acceptedCertificate, acceptedHost, timeoutSeconds);
}

void EnsureQtCore() {
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static; the object itself is not deleted and serves until the process ends.
    static int argc = 1;
    static char name[] = "vindara";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}
