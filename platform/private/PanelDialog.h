// Private to the platform: the window of a BFilePanel. It lists a folder (FolderListing) by the
// names the file system gives, as bytes, so that every file (one whose name is not valid UTF-8
// too) can be seen, chosen and handed back exactly. Names are shown decoded, a byte that does not decode as
// U+FFFD; a name typed by the person is UTF-8. Beside the list, the places: the home folder,
// the user's XDG folders, the GTK bookmarks, the mounted volumes and the files chosen lately.
// Typed folders and names are completed; in an open panel, typing in the list goes to the name
// field. No previews.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "FolderListing.h"

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class PanelDialog : public QDialog {
public:
    enum Kind { OpenFiles, OpenFile, SaveFile };
    PanelDialog(Kind kind, const std::string& folder);

    // Offers the files whose names end in extension (".pbk") first, beside all files; a saved
    // name without an extension gets it.
    void SetFileType(const QString& description, const std::string& extension);
    // The filter offered first, e.g. "Phone books (*.pbk)"; "" when no type is set.
    QString OfferedFilter() const;
    // The type as set: its description ("Phone books") and extension (".pbk"); "" for none.
    const QString& TypeName() const { return typeName; }
    const std::string& Extension() const { return extension; }
    const std::string& Folder() const { return folder; }
    // Whether it chooses a place to save (else files to open).
    bool Saves() const { return kind == SaveFile; }
    // Lists the folder at path (absolute, bytes); false, with a notice in the panel, when it
    // cannot be read, and the panel stays where it was.
    bool Enter(const std::string& path);
    // The path to save at for a chosen path: its name gets the extension unless it has one.
    std::string Completed(const std::string& path) const;

    // Called with the absolute paths chosen, as bytes, once the person confirms.
    std::function<void(const std::vector<std::string>&)> chosen;

    // The places offered beside the list: (label, path as bytes), in the order shown; a path
    // that is a file (a recent one) is chosen, a folder entered.
    struct Place {
        QString label;
        std::string path;
    };
    static std::vector<Place> Places();
    // Remembers a file chosen in any panel, for the places of the next ones.
    static void AddRecent(const std::string& path);
    static void SetRecent(const std::vector<std::string>& paths);

    // The default button: chooses what the name field or the selection names, or enters the
    // folder they name.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void relist();
    void goUp();
    bool shows(const FolderListing::Entry& entry) const;
    void selectionChanged();
    void openItem(QTreeWidgetItem* item);
    std::vector<std::string> namedPaths() const;
    bool checkChoice(const std::vector<std::string>& paths);
    void askToReplace(const std::string& path);
    void makeFolder();
    void setNotice(const QString& text);
    void openPlace(int row);
    QStringList completions(const QString& typed, bool foldersOnly) const;
    std::string resolve(const QString& typed) const;

    Kind kind;
    std::string folder;
    std::string extension;
    QString fileType;
    QString typeName;
    FolderListing listing; // the entries of folder
    // Rows are built from the first show on, once the panel's type is set.
    bool listed = false;
    // The names (bytes) the selection put in the name field, and the text it showed for them:
    // while the field still shows that text, those bytes are meant.
    std::vector<std::string> selectedNames;
    QString shownSelection;
    QString shownFolder;

    QLineEdit* folderField;
    QTreeWidget* list;
    QListWidget* places;
    std::vector<Place> placePaths;
    QLabel* notice;
    QLineEdit* nameField;
    QComboBox* typeBox;
    QCheckBox* hiddenBox;
    QFileSystemWatcher* watcher;
};
