#include <Roster.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <unistd.h>

namespace {
const BRoster theRoster;

BRoster::Opener& opener() {
    static BRoster::Opener o;
    return o;
}
} // namespace

const BRoster* be_roster = &theRoster;

status_t BRoster::Launch(const entry_ref* ref) const {
    if (!ref || ref->path.empty()) return B_BAD_VALUE;
    // A missing document opens nothing, so the desktop shows no error of its own either.
    if (access(ref->path.c_str(), F_OK) != 0) return B_ENTRY_NOT_FOUND;
    if (opener()) return opener()(ref->path) ? B_OK : B_ERROR;
    QUrl url = QUrl::fromLocalFile(QString::fromLocal8Bit(ref->path.c_str()));
    return QDesktopServices::openUrl(url) ? B_OK : B_ERROR;
}

void BRoster::SetOpenerForTesting(Opener o) {
    opener() = std::move(o);
}
