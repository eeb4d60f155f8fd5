/*
 * Runs a panel for choosing files: it shows a folder's entries, takes a name, and checks the
 * choice before handing it to the chosen callback. Enter reads a folder into listing, and relist
 * makes rows from that, so a changed filter needs no new read. Names are kept as bytes beside the
 * text shown, because a name that is not valid UTF-8 would not survive the way through QString.
 * The bytes of the selected names count only while the name field still shows them. accept does
 * not close the dialog; it enters a folder, shows a notice, asks about replacing, or calls chosen.
 */
#include "PanelDialog.h"

#include <Catalog.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <path_text.h>
#include "FolderListing.h"
#include "PortalChooser.h"

namespace {

constexpr int NameRole = Qt::UserRole;       // the entry's name, bytes
constexpr int FolderRole = Qt::UserRole + 1; // whether it is a folder

// For display only: bytes that are not valid UTF-8 come out as replacement characters, so the
// result cannot always be turned back into the path.
QString shown(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string typedBytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// stat follows links, so a link to a folder counts as a folder. A path that cannot be looked at
// counts as none.
bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat does not follow links, so a link whose target is gone still exists here, and saving under
// its name asks first.
bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

QString inQuotes(const std::string& bytes) {
    return "\u201C" + shown(bytes) + "\u201D";
}

// A text of the panel in the person's language with a value put in for its "%value%".
QString withValue(const char* translated, const QString& value) {
    return QString::fromUtf8(translated).replace(QLatin1String("%value%"), value);
}

} // namespace

PanelDialog::PanelDialog(Kind kind, const std::string& start) : kind(kind) {
    setObjectName("filePanel");
    build();
    resize(680, 440);
    std::string first = FolderListing::Normalized(start);
    // Tries the folder asked for, then home, then the root. Enter returns false and leaves the
    // current folder alone when it cannot read one.
    if (!Enter(first) && !Enter(typedBytes(QDir::homePath()))) Enter("/");
    if (kind == SaveFile)
        nameField->setFocus();
    else
        list->setFocus();
}

// Makes and connects the widgets once. Signals may reach relist while this still runs, but it does
// nothing until showEvent has set listed. The layouts at the end give the widgets made without a
// parent their owner.
void PanelDialog::build() {
    auto* up = new QToolButton;
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(B_TRANSLATE("Up one folder (Alt+Up)"));
    up->setAccessibleName(B_TRANSLATE("Up one folder"));
    up->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    connect(up, &QToolButton::clicked, this, [this] { goUp(); });
    auto* home = new QToolButton;
    home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    home->setToolTip(B_TRANSLATE("Home folder (Alt+Home)"));
    home->setAccessibleName(B_TRANSLATE("Home folder"));
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(home, &QToolButton::clicked, this, [this] { Enter(typedBytes(QDir::homePath())); });
    auto* newFolder = new QToolButton;
    newFolder->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    newFolder->setToolTip(B_TRANSLATE("New folder"));
    newFolder->setAccessibleName(B_TRANSLATE("New folder"));
    newFolder->setObjectName("newFolder");
    newFolder->setVisible(kind == SaveFile);
    connect(newFolder, &QToolButton::clicked, this, [this] { makeFolder(); });

    folderField = new QLineEdit;
    folderField->setObjectName("folder");
    folderField->setAccessibleName(B_TRANSLATE("Folder"));
    folderField->installEventFilter(this);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] {
        folderField->setFocus();
        folderField->selectAll();
    });

    list = new QTreeWidget;
    list->setObjectName("entries");
    list->setAccessibleName(B_TRANSLATE("Files"));
    list->installEventFilter(this);
    list->setHeaderLabels({B_TRANSLATE("Name"), B_TRANSLATE("Size"), B_TRANSLATE("Modified")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(kind == OpenFiles ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    // Sized for the widest size and date, rather than by measuring every row of a large folder.
    QLocale locale;
    int padding = 3 * list->fontMetrics().averageCharWidth();
    // In the default binary units this number reads 931.23 GiB: three digits before the point and
    // two after it.
    list->setColumnWidth(
        1,
        list->fontMetrics().horizontalAdvance(locale.formattedDataSize(999'900'000'000)) + padding);
    // A date whose month, day, hour and minute all need two digits.
    list->setColumnWidth(2,
                         list->fontMetrics().horizontalAdvance(locale.toString(
                             QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat)) +
                             padding);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
    // The widget context limits the shortcut to the list's own focus; in the text fields Backspace
    // still deletes a character.
    auto* back =
        new QShortcut(QKeySequence(Qt::Key_Backspace), list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(back, &QShortcut::activated, this, [this] { goUp(); });

    notice = new QLabel;
    notice->setObjectName("notice");
    notice->setWordWrap(true);
    notice->hide();

    nameField = new QLineEdit;
    nameField->setObjectName("name");
    typeBox = new QComboBox;
    typeBox->setAccessibleName(B_TRANSLATE("File type"));
    typeBox->setObjectName("type");
    typeBox->hide();
    connect(typeBox, &QComboBox::currentIndexChanged, this, [this] { relist(); });
    hiddenBox = new QCheckBox(B_TRANSLATE("Show hidden files"));
    hiddenBox->setObjectName("hidden");
    connect(hiddenBox, &QCheckBox::toggled, this, [this] { relist(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this, [this] { hiddenBox->toggle(); });

    auto* buttons = new QDialogButtonBox;
    QPushButton* confirm = buttons->addButton(
        kind == SaveFile ? B_TRANSLATE("Save") : B_TRANSLATE("Open"), QDialogButtonBox::AcceptRole);
    buttons->addButton(B_TRANSLATE("Cancel"), QDialogButtonBox::RejectRole);
    // Enter in the name field presses this button and so ends in accept.
    confirm->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PanelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PanelDialog::reject);

    // Completion of typed folders and names: the entries of the folder the text names.
    for (QLineEdit* field : {folderField, nameField}) {
        auto* completer = new QCompleter(new QStringListModel(this), this);
        // completions has already picked the matching entries, so the completer shows its model as
        // it is and must not filter it again.
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        field->setCompleter(completer);
        bool foldersOnly = field == folderField;
        // textEdited is not sent for setText, so a name or folder put in by the panel itself opens
        // no popup.
        connect(field, &QLineEdit::textEdited, this,
                [this, completer, foldersOnly](const QString& text) {
                    static_cast<QStringListModel*>(completer->model())
                        ->setStringList(completions(text, foldersOnly));
                    if (!text.isEmpty()) completer->complete();
                });
    }

    places = new QListWidget;
    places->setObjectName("places");
    // Row n of the widget is placePaths[n], which openPlace relies on, so the rows must keep this
    // order. The places are gathered once per panel; a volume mounted later does not appear in it.
    placePaths = Places();
    for (const Place& place : placePaths)
        places->addItem(place.label);
    places->setMaximumWidth(180);
    connect(places, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openPlace(places->row(item)); });
    connect(places, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openPlace(places->row(item)); });

    auto* top = new QHBoxLayout;
    top->addWidget(up);
    top->addWidget(home);
    top->addWidget(newFolder);
    top->addWidget(folderField, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(places);
    middle->addWidget(list, 1);
    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 4);
    grid->addLayout(middle, 1, 0, 1, 4);
    grid->addWidget(notice, 2, 0, 1, 4);
    auto* nameLabel = new QLabel(B_TRANSLATE("Name:"));
    nameLabel->setBuddy(nameField);
    nameField->setAccessibleName(B_TRANSLATE("Name"));
    grid->addWidget(nameLabel, 3, 0);
    grid->addWidget(nameField, 3, 1);
    grid->addWidget(typeBox, 3, 2, 1, 2);
    grid->addWidget(hiddenBox, 4, 0, 1, 2);
    grid->addWidget(buttons, 4, 2, 1, 2);
    grid->setColumnStretch(1, 1);

    // A folder that changes all the time (a download, a build) is listed again at most four
    // times a second.
    auto* relistSoon = new QTimer(this);
    relistSoon->setSingleShot(true);
    relistSoon->setInterval(250);
    // Entering the folder already shown reads it again but keeps the selection and the typed name.
    connect(relistSoon, &QTimer::timeout, this, [this] { Enter(folder); });
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, relistSoon, [relistSoon] {
        // A running timer is not started again, or steady changes would put the listing off
        // forever. Changes at 0, 100 and 200 ms lead to one listing at 250 ms.
        if (!relistSoon->isActive()) relistSoon->start();
    });
}

// The suffix carries its own dot: "Text" and ".txt" give the choice "Text (*.txt)". An empty
// suffix removes the filter and hides the box.
void PanelDialog::SetFileType(const QString& description, const std::string& suffix) {
    extension = suffix;
    typeName = extension.empty() ? QString() : description;
    fileType = extension.empty() ? QString() : description + " (*" + shown(extension) + ")";
    // Clearing and filling the box both change its index, and each change would list the rows
    // again; the one relist at the end is enough.
    QSignalBlocker quiet(typeBox);
    typeBox->clear();
    if (!extension.empty()) typeBox->addItems({fileType, B_TRANSLATE("All files (*)")});
    typeBox->setVisible(!extension.empty());
    relist();
}

QString PanelDialog::OfferedFilter() const {
    return fileType;
}

// Adds the suffix only when the last part of the path has no dot. With ".txt", "/a.b/notes"
// becomes "/a.b/notes.txt", while "/a.b/notes.md" stays as it is.
std::string PanelDialog::Completed(const std::string& path) const {
    std::string name = NameOf(path);
    if (extension.empty() || name.find('.') != std::string::npos) return path;
    return path + extension;
}

// The read comes first, so a folder that cannot be opened leaves the folder, its field and the
// watcher as they were and only shows a notice. Called with the current folder it lists that one
// again; moved is then false, and the notice, the selection and the name stay.
bool PanelDialog::Enter(const std::string& path) {
    if (!listing.Read(path)) {
        setNotice(withValue(B_TRANSLATE("Cannot open the folder %value%: "), inQuotes(path)) +
                  strerror(errno) + ".");
        return false;
    }
    bool moved = path != folder;
    folder = path;
    shownFolder = shown(folder);
    folderField->setText(shownFolder);
    if (moved) {
        setNotice({});
        // A name chosen in the last folder means nothing here; one to save under still does.
        if (kind != SaveFile) {
            selectedNames.clear();
            shownSelection.clear();
            nameField->clear();
        }
        // relist carries the selection and current row over by name. Emptied here, the list cannot
        // pass them on to entries of the same name in the new folder.
        list->clear();
    }
    relist();
    if (!watcher->directories().isEmpty()) watcher->removePaths(watcher->directories());
    // The watcher takes text only. When the text does not turn back into the folder's exact bytes
    // it would name some other path, so such a folder goes unwatched.
    if (typedBytes(shownFolder) == folder) watcher->addPath(shownFolder);
    return true;
}

// Up one folder, with the folder left as the current row.
void PanelDialog::goUp() {
    // Taken before Enter, which overwrites folder.
    QByteArray from = QByteArray::fromStdString(NameOf(folder));
    if (!Enter(FolderOf(folder))) return;
    for (int i = 0; i < list->topLevelItemCount(); i++)
        if (list->topLevelItem(i)->data(0, NameRole).toByteArray() == from)
            list->setCurrentItem(list->topLevelItem(i), 0, QItemSelectionModel::NoUpdate);
}

// Without a file type the box is empty and its index is -1, which passes the empty suffix just as
// "All files" does.
bool PanelDialog::shows(const FolderListing::Entry& entry) const {
    // "All files" is the second choice of the type box.
    return FolderListing::Shows(entry, hiddenBox->isChecked(),
                                typeBox->currentIndex() != 0 ? std::string() : extension);
}

// The rows are first made here, so a file type set before the panel is shown costs no extra
// listing. Later shows keep the rows there are.
void PanelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (listed) return;
    listed = true;
    relist();
}

// Lists the entries anew, keeping the selection, the current row and the scroll position.
void PanelDialog::relist() {
    if (!listed) return;
    // Clearing the list deletes its items, so the selected and current rows are remembered by
    // their name bytes and looked up among the new ones.
    QSet<QByteArray> selected;
    for (QTreeWidgetItem* item : list->selectedItems())
        selected.insert(item->data(0, NameRole).toByteArray());
    QByteArray current =
        list->currentItem() ? list->currentItem()->data(0, NameRole).toByteArray() : QByteArray();
    int scrolled = list->verticalScrollBar()->value();
    // Selecting rows again would otherwise run selectionChanged and overwrite a name typed since.
    QSignalBlocker quiet(list);
    list->clear();
    QFileIconProvider icons;
    // One icon for all folders and one for all files, so no row needs a lookup of its own.
    QIcon folderIcon = icons.icon(QAbstractFileIconProvider::Folder);
    QIcon fileIcon = icons.icon(QAbstractFileIconProvider::File);
    QLocale locale;
    QList<QTreeWidgetItem*> items, selectedItems;
    QTreeWidgetItem* currentItem = nullptr;
    for (const FolderListing::Entry& entry : listing.Entries()) {
        if (!shows(entry)) continue;
        auto* item = new QTreeWidgetItem(
            {entry.text, entry.folder ? QString() : locale.formattedDataSize(entry.size),
             locale.toString(QDateTime::fromSecsSinceEpoch(entry.modified), QLocale::ShortFormat)});
        QByteArray name = QByteArray::fromStdString(entry.name);
        item->setData(0, NameRole, name);
        item->setData(0, FolderRole, entry.folder);
        item->setIcon(0, entry.folder ? folderIcon : fileIcon);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (name == current) currentItem = item;
        if (selected.contains(name)) selectedItems.append(item);
        items.append(item);
    }
    list->addTopLevelItems(items);
    // An item can be selected only once it is in the tree, so this has to follow addTopLevelItems.
    for (QTreeWidgetItem* item : selectedItems)
        item->setSelected(true);
    // Enter on the list opens the current row, so there should be one whenever there are rows.
    // NoUpdate keeps it from being selected as well, which would suggest a choice nobody made.
    if (!currentItem && !items.isEmpty()) currentItem = items.first();
    if (currentItem) list->setCurrentItem(currentItem, 0, QItemSelectionModel::NoUpdate);
    list->verticalScrollBar()->setValue(scrolled);
}

// Chosen files are named in the name field; folders chosen on the way to a file are not.
void PanelDialog::selectionChanged() {
    std::vector<std::string> names;
    QStringList texts;
    for (QTreeWidgetItem* item : list->selectedItems()) {
        if (item->data(0, FolderRole).toBool()) continue;
        names.push_back(item->data(0, NameRole).toByteArray().toStdString());
        texts.append(item->text(0));
    }
    // With no file selected the field keeps its text, so a click on a folder does not wipe the
    // name to save under.
    if (names.empty()) return;
    selectedNames = names;
    // Two files read "a.txt" "b.txt", each in quotes. This text is never taken apart again;
    // namedPaths only compares it with the field and then uses selectedNames.
    shownSelection = texts.size() == 1 ? texts[0] : "\"" + texts.join("\" \"") + "\"";
    nameField->setText(shownSelection);
}

void PanelDialog::openItem(QTreeWidgetItem* item) {
    if (item->data(0, FolderRole).toBool()) {
        Enter(JoinPath(folder, item->data(0, NameRole).toByteArray().toStdString()));
        return;
    }
    // Selecting the row runs selectionChanged, which fills the name field that accept reads. A row
    // already selected is left alone, so opening one of several selected files opens them all.
    if (!item->isSelected()) list->setCurrentItem(item);
    accept();
}

std::string PanelDialog::resolve(const QString& typed) const {
    return FolderListing::Resolved(typedBytes(typed), folder, typedBytes(QDir::homePath()));
}

// What the name field names: the selection's bytes while it shows them, else the typed text.
std::vector<std::string> PanelDialog::namedPaths() const {
    std::vector<std::string> paths;
    QString text = nameField->text();
    // Any edit makes the texts differ, and from then on the field is read as one typed path.
    if (!shownSelection.isEmpty() && text == shownSelection) {
        for (const std::string& name : selectedNames)
            paths.push_back(JoinPath(folder, name));
    } else if (!text.trimmed().isEmpty()) {
        paths.push_back(resolve(text));
    }
    return paths;
}

// Enter in the folder field goes there, and Enter on a row opens it, rather than pressing the
// default button.
bool PanelDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* press = static_cast<QKeyEvent*>(event);
    int key = press->key();
    // Typing in an open panel's list writes the name to open ("type a path and press Enter").
    if (watched == list && kind != SaveFile && !press->text().isEmpty() &&
        press->text()[0].isPrint() &&
        !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // The key went to the list, so its text is put into the field by hand and the event stops
        // here. Shift is not excluded above, so capitals work too. Enter and Backspace give no
        // printable text and do not come this way.
        nameField->setFocus();
        nameField->insert(press->text());
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // An unedited field stands for the folder's own bytes, which its text may not be able to give
    // back.
    if (watched == folderField)
        Enter(folderField->text() == shownFolder ? folder : resolve(folderField->text()));
    else if (list->currentItem())
        openItem(list->currentItem());
    else
        return false;
    return true;
}

void PanelDialog::accept() {
    setNotice({});
    std::vector<std::string> paths = namedPaths();
    if (paths.empty()) {
        if (kind == SaveFile) setNotice(B_TRANSLATE("Type a name for the file."));
        return;
    }
    // A single folder is entered, not chosen, in every kind of panel. Enter keeps the name when
    // saving, but here the name was the folder itself, so it is cleared along with the remembered
    // selection.
    if (paths.size() == 1 && isFolder(paths[0])) {
        Enter(paths[0]);
        nameField->clear();
        selectedNames.clear();
        shownSelection.clear();
        return;
    }
    if (kind == SaveFile) {
        // The suffix goes on before the checks, so they and the question about replacing concern
        // the file really handed over: "notes" with ".txt" asks about "notes.txt".
        std::string path = Completed(paths[0]);
        if (!checkChoice({path})) return;
        if (exists(path))
            askToReplace(path);
        else if (chosen)
            chosen({path});
        return;
    }
    if (checkChoice(paths) && chosen) chosen(paths);
}

// A notice, and false, for the first path that cannot be what the panel chooses.
bool PanelDialog::checkChoice(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (kind == SaveFile) {
            // Only the last part of the path may be new; missing folders on the way are not made.
            if (!isFolder(FolderOf(path))) {
                setNotice(withValue(B_TRANSLATE("There is no folder %value%."),
                                    inQuotes(FolderOf(path))));
                return false;
            }
            // accept looked for a folder before the suffix was added, so "notes" can get this far
            // although "notes.txt" is a folder.
            if (isFolder(path)) {
                setNotice(withValue(B_TRANSLATE("%value% is a folder."),
                                    inQuotes(NameOf(path))));
                return false;
            }
        } else if (!exists(path)) {
            setNotice(withValue(B_TRANSLATE("There is no file %value%."), inQuotes(path)));
            return false;
        }
    }
    return true;
}

// Replacing a file is not undone, so the question's default keeps it.
void PanelDialog::askToReplace(const std::string& path) {
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                withValue(B_TRANSLATE("%value% already exists. Do you want to "
                                                      "replace it?"),
                                          inQuotes(NameOf(path))),
                                QMessageBox::NoButton, this);
    box->setObjectName("replaceQuestion");
    QPushButton* replace = box->addButton(B_TRANSLATE("Replace"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(B_TRANSLATE("Cancel"), QMessageBox::RejectRole));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once and the answer comes after accept has ended, so the path is captured by
    // value. Only the Replace button leads to chosen; any other way out changes nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, replace, path](QAbstractButton* b) {
        if (b == replace && chosen) chosen({path});
    });
    box->open();
}

void PanelDialog::makeFolder() {
    auto* ask = new QInputDialog(this);
    ask->setObjectName("newFolderQuestion");
    ask->setWindowTitle(B_TRANSLATE("New folder"));
    ask->setLabelText(B_TRANSLATE("Name of the new folder:"));
    ask->setTextValue(B_TRANSLATE("New folder"));
    ask->setOkButtonText(B_TRANSLATE("OK"));
    ask->setCancelButtonText(B_TRANSLATE("Cancel"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    // Sent only when the dialog is accepted, so Cancel makes no folder.
    connect(ask, &QInputDialog::textValueSelected, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) return;
        std::string path = resolve(text);
        // mkdir makes one level and fails when the name is already taken; both kinds of failure
        // end in the notice. The process's umask narrows the 0777.
        if (mkdir(path.c_str(), 0777) != 0) {
            setNotice(withValue(B_TRANSLATE("Cannot make the folder %value%: "), inQuotes(path)) +
                      strerror(errno) + ".");
            return;
        }
        Enter(path);
    });
    ask->open();
}

// An empty text hides the label, so it takes no room in the panel.
void PanelDialog::setNotice(const QString& text) {
    notice->setText(text);
    notice->setVisible(!text.isEmpty());
}

namespace {

constexpr size_t kMostRecent = 10;

// One list for the whole process, shared by its panels, with the newest file first.
std::vector<std::string>& recentFiles() {
    static std::vector<std::string> recent;
    return recent;
}

// The GTK bookmarks: one "file://URI [label]" per line.
void addBookmarks(std::vector<PanelDialog::Place>& places) {
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile file(config + "/gtk-3.0/bookmarks");
    if (!file.open(QIODevice::ReadOnly)) return;
    // Reads at most 64 KiB, however large the file is.
    QByteArray text = file.read(64 * 1024);
    for (const QByteArray& line : text.split('\n')) {
        int space = line.indexOf(' ');
        std::string path =
            portal::PathOfFileUri(line.left(space < 0 ? line.size() : space).toStdString());
        if (path.empty()) continue;
        QString label =
            space < 0 ? shown(NameOf(path)) : QString::fromUtf8(line.mid(space + 1));
        places.push_back({label, path});
    }
}

} // namespace

std::vector<PanelDialog::Place> PanelDialog::Places() {
    std::vector<Place> places;
    std::string home = typedBytes(QDir::homePath());
    places.push_back({B_TRANSLATE_COMMENT("Home", "folder"), home});
    // The labels are only marked for translation here; they are looked up in the loop below, once
    // the folder is known to be shown.
    const std::pair<QStandardPaths::StandardLocation, const char*> userFolders[] = {
        {QStandardPaths::DesktopLocation, B_TRANSLATE_MARK("Desktop")},
        {QStandardPaths::DocumentsLocation, B_TRANSLATE_MARK("Documents")},
        {QStandardPaths::DownloadLocation, B_TRANSLATE_MARK("Downloads")},
        {QStandardPaths::MusicLocation, B_TRANSLATE_MARK("Music")},
        {QStandardPaths::PicturesLocation, B_TRANSLATE_MARK("Pictures")},
        {QStandardPaths::MoviesLocation, B_TRANSLATE_MARK("Videos")},
    };
    for (const auto& [location, label] : userFolders) {
        std::string path = typedBytes(QStandardPaths::writableLocation(location));
        // A user folder set to the home folder itself would only repeat the first place.
        if (path.empty() || path == home || !QFileInfo(shown(path)).isDir()) continue;
        places.push_back({B_TRANSLATE_NOCOLLECT(label), path});
    }
    addBookmarks(places);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady()) continue;
        // Keeps the root and volumes mounted where people's disks usually appear: "/media/usb" is
        // listed, "/boot/efi" is not.
        if (root != "/" && !root.startsWith("/media/") && !root.startsWith("/mnt/") &&
            !root.startsWith("/run/media/"))
            continue;
        QString name = root == "/" ? QString(B_TRANSLATE("Computer")) : volume.displayName();
        places.push_back({name, typedBytes(root)});
    }
    for (const std::string& path : recentFiles())
        places.push_back({"Recent: " + shown(NameOf(path)), path});
    return places;
}

// A file already listed moves to the front instead of appearing twice: adding c to a, b, c gives
// c, a, b. Beyond ten the oldest drops out.
void PanelDialog::AddRecent(const std::string& path) {
    auto& recent = recentFiles();
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (recent.size() > kMostRecent) recent.resize(kMostRecent);
}

// Replaces the list. The paths have to come newest first, since of twelve the last two are cut
// off.
void PanelDialog::SetRecent(const std::vector<std::string>& paths) {
    auto& recent = recentFiles();
    size_t kept = std::min(paths.size(), kMostRecent);
    recent.assign(paths.begin(), paths.begin() + std::ptrdiff_t(kept));
}

// What the typed text may go on to: the entries of the folder it names (the folder shown for a
// bare name) that begin with its last part, folders with a "/"; at most 200.
QStringList PanelDialog::completions(const QString& typed, bool foldersOnly) const {
    // "src/ma" splits into "src/" and "ma", and a folder main is offered as "src/main/". Without a
    // slash the index is -1, so before is empty and the whole text is the beginning of a name.
    // What was typed before the slash is kept as written.
    int slash = typed.lastIndexOf('/');
    QString before = typed.left(slash + 1);
    std::string start = typedBytes(typed.mid(slash + 1));
    std::string where = slash < 0 ? folder : resolve(before.isEmpty() ? "/" : before);
    QStringList found;
    for (const FolderListing::Beginning& entry :
         FolderListing::Beginnings(where, start, foldersOnly, 200))
        found << before + shown(entry.name) + (entry.folder ? "/" : "");
    found.sort();
    return found;
}

void PanelDialog::openPlace(int row) {
    if (row < 0 || size_t(row) >= placePaths.size()) return;
    const std::string& path = placePaths[size_t(row)].path;
    struct stat info;
    // A recent place is a file: its folder is entered and the file named. A path that is gone
    // falls through to Enter, whose notice gives the reason.
    if (stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        if (!Enter(FolderOf(path))) return;
        nameField->setText(shown(NameOf(path)));
        // No row is selected, so the selection is set by hand to let namedPaths use the file's
        // exact bytes. This must follow Enter, which clears both values when an open panel changes
        // folder.
        selectedNames = {NameOf(path)};
        shownSelection = nameField->text();
        return;
    }
    Enter(path);
}
