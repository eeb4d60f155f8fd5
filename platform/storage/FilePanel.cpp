#include <FilePanel.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <algorithm>

#include <AppDefs.h>
#include <Application.h>
#include <Catalog.h>
#include <Message.h>

#include "PanelDialog.h"
#include <path_text.h>
#include "PortalChooser.h"
#include "TestingHooks.h"

namespace {

std::vector<FilePanelRecord>& shownPanels() {
    static std::vector<FilePanelRecord> shown;
    return shown;
}

// The windows of the panels on the screen now, oldest first.
std::vector<PanelDialog*>& openPanels() {
    static std::vector<PanelDialog*> open;
    return open;
}

// Where the last confirmed panel was: a panel given no folder opens there, else in the home
// folder.
std::string& lastFolder() {
    static std::string folder;
    return folder;
}

std::string startFolder(const entry_ref* directory) {
    if (directory) return directory->path;
    if (!lastFolder().empty()) return lastFolder();
    return QDir::homePath().toStdString();
}

PanelDialog::Kind kindOf(file_panel_mode mode, bool multiple) {
    if (mode == B_SAVE_PANEL) return PanelDialog::SaveFile;
    return multiple ? PanelDialog::OpenFiles : PanelDialog::OpenFile;
}

} // namespace

BFilePanel::BFilePanel(file_panel_mode mode, BHandler* target, const entry_ref* directory, uint32,
                       bool allowMultipleSelection, const BMessage* message, BRefFilter*, bool,
                       bool)
    : mode(mode), target(target),
      message(message ? new BMessage(*message)
                      : new BMessage(mode == B_OPEN_PANEL ? B_REFS_RECEIVED : B_SAVE_REQUESTED)),
      dialog(new PanelDialog(kindOf(mode, allowMultipleSelection), startFolder(directory))),
      start(startFolder(directory)), multiple(allowMultipleSelection) {
    dialog->setWindowTitle(mode == B_OPEN_PANEL ? B_TRANSLATE("Open") : B_TRANSLATE("Save"));
    dialog->chosen = [this](const std::vector<std::string>& paths) { confirm(paths); };
    QObject::connect(dialog, &QDialog::rejected, dialog, [this] { finish(); });
}

BFilePanel::~BFilePanel() {
    auto& open = openPanels();
    open.erase(std::remove(open.begin(), open.end(), dialog), open.end());
    delete message;
    // The dialog may be the sender of the signal that ends the panel.
    dialog->disconnect();
    dialog->chosen = nullptr;
    dialog->hide();
    dialog->deleteLater();
}

void BFilePanel::Show() {
    auto& open = openPanels();
    if (std::find(open.begin(), open.end(), dialog) == open.end()) {
        open.push_back(dialog);
        shownPanels().push_back({mode, message->what, dialog->windowTitle().toStdString(),
                                 dialog->OfferedFilter().toStdString(), dialog->Folder()});
    }
    if (showDesktopDialog()) return;
    dialog->show();
    dialog->activateWindow();
}

// The desktop's own dialog where it has one (the portal's), so that the person finds their
// bookmarks and ways there; the paths it answers with are bytes like the panel's own.
bool BFilePanel::showDesktopDialog() {
    if (askingDesktop) return true;
    if (!portal::Available()) return false;
    portal::Request request;
    request.save = mode == B_SAVE_PANEL;
    request.multiple = multiple;
    request.title = dialog->windowTitle().toStdString();
    request.folder = start;
    if (!dialog->Extension().empty()) {
        request.filterName = dialog->TypeName().toStdString();
        request.filterGlob = "*" + dialog->Extension();
        request.filterMimeType = mimeType;
        request.allFilesName = B_TRANSLATE("All files");
    }
    if (QWidget* active = QApplication::activeWindow();
        active && QGuiApplication::platformName() == "xcb")
        request.parent = "x11:" + QString::number(active->winId(), 16).toStdString();
    askingDesktop = portal::Choose(request, dialog, [this](const std::vector<std::string>& paths) {
        if (paths.empty()) {
            finish();
            return;
        }
        if (mode == B_SAVE_PANEL) {
            confirm({dialog->Completed(paths.front())});
            return;
        }
        confirm(paths);
    });
    return askingDesktop;
}

void BFilePanel::SetTitle(const char* title) {
    dialog->setWindowTitle(QString::fromUtf8(title ? title : ""));
}

void BFilePanel::SetFileType(const char* description, const char* suffix, const char* type) {
    std::string extension = suffix ? suffix : "";
    if (extension.size() < 2 || extension[0] != '.') extension.clear();
    mimeType = extension.empty() || !type ? "" : type;
    dialog->SetFileType(QString::fromUtf8(description ? description : ""), extension);
}

void BFilePanel::SetRecentFiles(const std::vector<std::string>& paths) {
    PanelDialog::SetRecent(paths);
}

void BFilePanel::confirm(const std::vector<std::string>& paths) {
    BMessage reply(*message);
    if (mode == B_OPEN_PANEL) {
        for (const std::string& path : paths) {
            entry_ref ref(path.c_str());
            reply.AddRef("refs", &ref);
        }
    } else if (!paths.empty()) {
        // Split as bytes: the folder and the name keep exactly the bytes of the chosen path.
        const std::string& path = paths.front();
        entry_ref folder(FolderOf(path).c_str());
        reply.AddRef("directory", &folder);
        reply.AddString("name", NameOf(path).c_str());
    }
    if (!paths.empty()) lastFolder() = FolderOf(paths[0]);
    for (const std::string& path : paths)
        PanelDialog::AddRecent(path);
    BHandler* handler = target ? target : be_app;
    if (handler && handler->Looper()) handler->Looper()->PostMessage(&reply, handler);
    finish();
}

void BFilePanel::finish() {
    delete this;
}

const std::vector<FilePanelRecord>& FilePanelsShownForTesting() {
    return shownPanels();
}

void ClearFilePanelsShownForTesting() {
    shownPanels().clear();
}

// The test's choice goes the way the person's does: to the window's chosen callback, which
// confirms the panel, or to its rejected signal, which cancels it.
bool ConfirmNewestFilePanelForTesting(const std::vector<std::string>& paths) {
    if (openPanels().empty()) return false;
    PanelDialog* dialog = openPanels().back();
    bool save = dialog->Saves();
    if (paths.empty() || (save && paths.size() != 1)) return false;
    if (save && (paths[0].empty() || paths[0].back() == '/')) return false;
    std::vector<std::string> absolutePaths;
    for (const std::string& p : paths)
        absolutePaths.push_back(AbsolutePath(p));
    // The window adds the extension to the name a person confirms; here it is added alike.
    if (save) absolutePaths[0] = dialog->Completed(absolutePaths[0]);
    dialog->chosen(absolutePaths);
    return true;
}

bool CancelNewestFilePanelForTesting() {
    if (openPanels().empty()) return false;
    emit openPanels().back()->rejected();
    return true;
}
