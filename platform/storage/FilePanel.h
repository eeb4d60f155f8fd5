// A non-modal panel to choose files to open or a place to save. On confirm it posts its message
// to its target (the application when none): an open panel adds one "refs" entry_ref per chosen
// file; a save panel adds "directory" (entry_ref of the folder) and "name" (string). The panel
// deletes itself once it is confirmed or cancelled, so its creator keeps no reference.
// The panel lists folders by the bytes of their entries' names, so every file can be chosen and
// every path it sends is exactly the file's. A panel given no folder opens in the folder of the
// last panel confirmed, at first the home folder. A save panel asks before it names a file that
// exists, and its question's default keeps the file. Where the desktop offers its own file
// dialog (the XDG desktop portal's file chooser on the session bus), Show opens that one
// instead, and its answer is sent the same way.
#pragma once

#include <string>
#include <vector>

#include <Entry.h>
#include <SupportDefs.h>

class BHandler;
class BMessage;
class BRefFilter;
class PanelDialog;

enum file_panel_mode { B_OPEN_PANEL, B_SAVE_PANEL };

class BFilePanel {
public:
    // The panel copies the message; the caller keeps its own. Without one the panel sends
    // B_REFS_RECEIVED (open) or B_SAVE_REQUESTED (save).
    // Panels choose files only; filters are not supported (the program gives none); modal panels
    // are shown non-modal.
    BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BHandler* target = nullptr,
               const entry_ref* directory = nullptr, uint32 nodeFlavors = 0,
               bool allowMultipleSelection = true, const BMessage* message = nullptr,
               BRefFilter* filter = nullptr, bool modal = false, bool hideWhenDone = true);
    virtual ~BFilePanel();
    BFilePanel(const BFilePanel&) = delete;
    BFilePanel& operator=(const BFilePanel&) = delete;

    void Show();
    // The title of the panel's window; by default "Open" or "Save".
    void SetTitle(const char* title);
    // The kind of file the panel is for, e.g. "Phone books", ".pbk" and its MIME type
    // "text/Vindara" (optional): the panel offers it as a filter beside all files, chosen at
    // first, and a save panel adds the extension to a name typed without one. The desktop's
    // dialog also takes the files the desktop knows by that type, so that a name it cannot
    // show as UTF-8 is still offered.
    void SetFileType(const char* description, const char* extension,
                     const char* mimeType = nullptr);

    // The files every panel of the program's own offers among its places as recent ones,
    // newest first (a program's recent documents); files chosen in a panel join them.
    static void SetRecentFiles(const std::vector<std::string>& paths);

private:
    void confirm(const std::vector<std::string>& paths);
    void finish();
    bool showDesktopDialog();

    file_panel_mode mode;
    BHandler* target;
    BMessage* message;
    PanelDialog* dialog;
    std::string start;
    std::string mimeType; // of the file type set, "" for none
    bool multiple;
    bool askingDesktop = false;
};
