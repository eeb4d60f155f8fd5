#include <Roster.h>

#include <Catalog.h>

#include "TestingHooks.h"

// GIO before Qt, whose "signals" keyword would clash with GIO's headers.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <Application.h>

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
const BRoster theRoster;

Opener& opener() {
    static Opener o;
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

// The program file this process runs, "" when it cannot be told.
std::string ownProgram() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : "";
}

// The program file a desktop entry runs, found on $PATH as the desktop would, "" when none.
std::string programOf(GAppInfo* app) {
    const char* executable = g_app_info_get_executable(app);
    if (!executable || !*executable) return "";
    std::unique_ptr<gchar, decltype(&g_free)> found(g_find_program_in_path(executable), g_free);
    if (!found) return "";
    char real[PATH_MAX];
    return realpath(found.get(), real) ? real : found.get();
}

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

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

std::vector<BRoster::LinkHandler> BRoster::LinkHandlers(const char* scheme, const char* ownEntry) {
    std::vector<LinkHandler> handlers;
    if (!scheme || !*scheme) return handlers;
    std::string type = std::string("x-scheme-handler/") + scheme;
    std::string own = ownProgram();
    GList* apps = g_app_info_get_all_for_type(type.c_str());
    for (GList* item = apps; item; item = item->next) {
        GAppInfo* app = G_APP_INFO(item->data);
        const char* id = g_app_info_get_id(app);
        if (!id || (ownEntry && std::string(id) == ownEntry)) continue;
        if (!own.empty() && programOf(app) == own) continue;
        const char* name = g_app_info_get_display_name(app);
        handlers.push_back({id, name && *name ? name : id});
    }
    g_list_free_full(apps, g_object_unref);
    return handlers;
}

status_t BRoster::OpenLink(const char* id, const char* link, std::string* why) {
    if (!id || !*id || !link) return B_BAD_VALUE;
    std::unique_ptr<GDesktopAppInfo, GObjectUnref> app(g_desktop_app_info_new(id));
    if (!app) {
        if (why)
            *why = BTranslateFormat("The program %program% is not installed any more",
                                    {{"program", id}});
        return B_ENTRY_NOT_FOUND;
    }
    GList uris{const_cast<char*>(link), nullptr, nullptr};
    GError* error = nullptr;
    if (!g_app_info_launch_uris(G_APP_INFO(app.get()), &uris, nullptr, &error)) {
        if (why)
            *why =
                error && error->message ? error->message : B_TRANSLATE("The program did not start");
        if (error) g_error_free(error);
        return B_ERROR;
    }
    return B_OK;
}

status_t BRoster::LaunchAnotherCopy(const entry_ref* ref) const {
    if (!ref || ref->path.empty()) return B_BAD_VALUE;
    std::string program = BApplication::ProgramFile();
    if (program.empty()) return B_ERROR;
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()),
                                   {"--", QString::fromLocal8Bit(ref->path.c_str())})
               ? B_OK
               : B_ERROR;
}

void SetOpenerForTesting(Opener o) {
    opener() = std::move(o);
}
