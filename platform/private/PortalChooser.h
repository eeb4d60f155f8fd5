// Private to the file panel: the desktop's own file dialog, through the XDG desktop portal's
// FileChooser on the session bus (GTK and KDE desktops provide it), asked once whether it is
// there. Not the panel itself: BFilePanel decides which dialog to show and what to send.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace portal {

// Whether the session bus has a file chooser portal; asked once, within about two seconds.
bool Available();

// The bytes of the local file a file: URI names (percent escapes decoded as bytes, so a name
// that is not UTF-8 comes back as itself); "" for another kind of URI or a malformed one.
std::string PathOfFileUri(const std::string& uri);

struct Request {
    bool save = false;
    bool multiple = false;
    std::string title;
    std::string folder;      // bytes; where the dialog starts ("" for its own choice)
    std::string name;        // a save dialog's name to start with
    // The type of file asked for, offered as the dialog's first filter and chosen at first,
    // beside one for every file.
    std::string filterName;     // e.g. "Phone books"; "" for none
    std::string filterGlob;     // e.g. "*.pbk" (also offered in capitals, "*.PBK")
    std::string filterMimeType; // e.g. "text/Vindara": files of that type too; "" for none
    std::string allFilesName;   // "All files"
    std::string parent;      // the window it belongs to, "x11:HEX" or ""
};

// Shows the dialog; answer gets the chosen paths (bytes), or none when the person cancelled or
// the portal failed. Returns false when the request could not be made (then answer is never
// called). The answer comes later, from the event loop; owner ends the wait when it goes.
bool Choose(const Request& request, QObject* owner,
            std::function<void(const std::vector<std::string>&)> answer);

} // namespace portal
