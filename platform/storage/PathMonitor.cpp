#include <PathMonitor.h>

#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>

namespace {

// How long a file must be quiet before its looper hears of the changes.
constexpr int kQuietMilliseconds = 150;

} // namespace

// The file and its folder are both watched: a rename over the file gives it a new inode, which
// a watch of the file alone stops following, and a file removed and made again shows only in
// its folder.
class BPathMonitor::Watcher : public QObject {
public:
    Watcher(const std::string& path, BLooper* target) : target(target), file(QFile::decodeName(QByteArray(path.c_str()))) {
        int slash = file.lastIndexOf('/');
        folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : file.left(slash);
        message.AddString("path", path.c_str());
        quiet.setSingleShot(true);
        quiet.setInterval(kQuietMilliseconds);
        connect(&quiet, &QTimer::timeout, this, [this] { Tell(); });
        connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this] { Changed(); });
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [this] { Changed(); });
        watcher.addPath(folder);
        Follow();
    }

private:
    // A file replaced or made again is watched anew.
    void Follow() {
        if (!watcher.files().contains(file)) watcher.addPath(file);
    }
    void Changed() {
        Follow();
        quiet.start();
    }
    void Tell() {
        // The looper may be gone (a window closed); only a looper that still exists is told.
        for (BLooper* looper : BLooper::Loopers())
            if (looper == target) {
                target->PostMessage(&message);
                return;
            }
    }

    BLooper* target;
    QString file, folder;
    BMessage message{B_PATH_MONITOR};
    QFileSystemWatcher watcher;
    QTimer quiet;
};

BPathMonitor::BPathMonitor(const char* watched, BLooper* target)
    : path(watched ? watched : ""), watcher(new Watcher(path, target)) {}

BPathMonitor::~BPathMonitor() {
    delete watcher;
}
