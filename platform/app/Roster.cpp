#include <Roster.h>

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <cstdlib>
#include <unistd.h>

namespace {
const BRoster theRoster;

BRoster::Opener& opener() {
    static BRoster::Opener o;
    return o;
}
// Whether the desktop has a program for the file. Opening hands the file to xdg-open, which
// reports nothing back, so without a program the file would silently stay unopened. The
// desktop's default for the file's type answers; a $BROWSER counts for anything. When xdg-mime
// itself is missing, the opening is simply tried.
bool desktopCanOpen(const QString& path) {
    if (std::getenv("BROWSER") && *std::getenv("BROWSER")) return true;
    QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return true;
    QString type = QMimeDatabase().mimeTypeForFile(path).name();
    if (type.isEmpty()) type = "application/octet-stream";
    QProcess process;
    process.start(query, {"query", "default", type});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

const BRoster* be_roster = &theRoster;

status_t BRoster::Launch(const entry_ref* ref) const {
    if (!ref || ref->path.empty()) return B_BAD_VALUE;
    // A missing document opens nothing, so the desktop shows no error of its own either.
    if (access(ref->path.c_str(), F_OK) != 0) return B_ENTRY_NOT_FOUND;
    if (opener()) return opener()(ref->path) ? B_OK : B_ERROR;
    QString path = QString::fromLocal8Bit(ref->path.c_str());
    if (!desktopCanOpen(path)) return B_ERROR;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? B_OK : B_ERROR;
}

void BRoster::SetOpenerForTesting(Opener o) {
    opener() = std::move(o);
}
