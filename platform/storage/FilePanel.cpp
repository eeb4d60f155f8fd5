#include <FilePanel.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include <AppDefs.h>
#include <Application.h>
#include <Message.h>

namespace {

std::vector<BFilePanel::Record>& shownPanels() {
    static std::vector<BFilePanel::Record> shown;
    return shown;
}

// Panels on the screen now, oldest first.
std::vector<BFilePanel*>& openPanels() {
    static std::vector<BFilePanel*> open;
    return open;
}

// Names in the panel are text; the file system's encoding of them gives the path's bytes.
std::string absolutePath(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

} // namespace

BFilePanel::BFilePanel(file_panel_mode mode, BHandler* target, const entry_ref* directory,
                       uint32 nodeFlavors, bool allowMultipleSelection, const BMessage* message,
                       BRefFilter*, bool, bool)
    : mode(mode), target(target),
      message(message ? new BMessage(*message)
                      : new BMessage(mode == B_OPEN_PANEL ? B_REFS_RECEIVED : B_SAVE_REQUESTED)),
      dialog(new QFileDialog) {
    dialog->setWindowModality(Qt::NonModal);
    dialog->setDirectory(directory ? QString::fromLocal8Bit(directory->path.c_str())
                                   : QDir::homePath());
    if (mode == B_OPEN_PANEL) {
        dialog->setWindowTitle("Open");
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        if (nodeFlavors == B_DIRECTORY_NODE)
            dialog->setFileMode(QFileDialog::Directory);
        else
            dialog->setFileMode(allowMultipleSelection ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    } else {
        dialog->setWindowTitle("Save");
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [this](const QStringList& files) {
        std::vector<std::string> paths;
        for (const QString& f : files)
            paths.push_back(absolutePath(f));
        confirm(paths);
    });
    QObject::connect(dialog, &QDialog::rejected, dialog, [this] { finish(); });
}

BFilePanel::~BFilePanel() {
    auto& open = openPanels();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    delete message;
    // The dialog may be the sender of the signal that ends the panel.
    dialog->disconnect();
    dialog->hide();
    dialog->deleteLater();
}

void BFilePanel::Show() {
    auto& open = openPanels();
    if (std::find(open.begin(), open.end(), this) == open.end()) {
        open.push_back(this);
        shownPanels().push_back(
            {mode, message->what, dialog->windowTitle().toStdString(),
             extension.empty() ? "" : dialog->nameFilters().value(0).toStdString()});
    }
    dialog->show();
    dialog->activateWindow();
}

void BFilePanel::SetTitle(const char* title) {
    dialog->setWindowTitle(QString::fromUtf8(title ? title : ""));
}

void BFilePanel::SetFileType(const char* description, const char* suffix) {
    extension = suffix ? suffix : "";
    if (extension.size() < 2 || extension[0] != '.') {
        extension.clear();
        dialog->setNameFilters({});
        return;
    }
    QString pattern = "*" + QString::fromUtf8(extension.c_str());
    if (mode == B_SAVE_PANEL) dialog->setDefaultSuffix(QString::fromUtf8(extension.c_str() + 1));
    dialog->setNameFilters(
        {QString::fromUtf8(description) + " (" + pattern + ")", "All files (*)"});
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
        size_t slash = path.rfind('/');
        entry_ref folder(slash == 0 ? "/" : path.substr(0, slash).c_str());
        reply.AddRef("directory", &folder);
        std::string name = path.substr(slash + 1);
        if (!extension.empty() && name.find('.') == std::string::npos) name += extension;
        reply.AddString("name", name.c_str());
    }
    BHandler* handler = target ? target : be_app;
    if (handler && handler->Looper()) handler->Looper()->PostMessage(&reply, handler);
    finish();
}

void BFilePanel::finish() {
    delete this;
}

const std::vector<BFilePanel::Record>& BFilePanel::ShownForTesting() {
    return shownPanels();
}

void BFilePanel::ClearShownForTesting() {
    shownPanels().clear();
}

bool BFilePanel::ConfirmNewestForTesting(const std::vector<std::string>& paths) {
    if (openPanels().empty()) return false;
    BFilePanel* panel = openPanels().back();
    if (paths.empty() || (panel->mode == B_SAVE_PANEL && paths.size() != 1)) return false;
    if (panel->mode == B_SAVE_PANEL &&
        QFileInfo(QString::fromLocal8Bit(paths[0].c_str())).fileName().isEmpty())
        return false;
    std::vector<std::string> absolute;
    for (const std::string& p : paths)
        absolute.push_back(p.empty() || p[0] != '/' ? absolutePath(QFile::decodeName(p.c_str()))
                                                    : p);
    panel->confirm(absolute);
    return true;
}

bool BFilePanel::CancelNewestForTesting() {
    if (openPanels().empty()) return false;
    openPanels().back()->finish();
    return true;
}
