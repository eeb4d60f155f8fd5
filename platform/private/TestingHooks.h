// Private to the platform and its tests: where tests stand in for what a person or the machine
// supplies (a file panel's choice, the desktop's opener, the serial ports, a drag, the home
// folder, the program file and its command line). Program code never sees this header (it is
// not on a program layer's include path), so no program code can take one of these ways in.
// Each is defined beside the state it sets, in the file of its class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <FilePanel.h>
#include <Message.h>
#include <View.h>

// ---- app: BApplication, BRoster ----

// Tests run in the test program: this names the file that counts as the program file.
void SetProgramFileForTesting(const char* path);
// ... and these stand for the command line the desktop started the program with (the program's
// name first); an empty list gives the real one back.
void SetCommandLineForTesting(std::vector<std::string> words);

// Tests stand in for the desktop: while set, the opener receives each path BRoster would hand
// to the desktop and returns whether it opened it. An empty function restores the desktop.
using Opener = std::function<bool(const std::string& path)>;
void SetOpenerForTesting(Opener opener);

// ---- interface: BView ----

// A drag as a test sees it, instead of a person moving the mouse to a drop.
struct DragRecord {
    BMessage message;
    BPoint offset;
    std::shared_ptr<const BBitmap> image; // null when the drag had none
    std::vector<BView::DragFormat> formats;
};
using DragRecorder = std::function<void(const DragRecord&)>;
// While a recorder is set, BView::DragMessage hands it the drag instead of running it; pass an
// empty function to run real drags again.
void SetDragRecorderForTesting(DragRecorder recorder);

// ---- storage: BFilePanel, the home folder ----

// A file panel as it was shown.
struct FilePanelRecord {
    file_panel_mode mode;
    uint32 what;        // the code of the message the panel will send
    std::string title;  // as last set before Show
    std::string filter; // the filter offered first, e.g. "Phone books (*.pbk)"; "" for none
    std::string folder; // the folder it opened in
};
// Every panel shown since the last clear, oldest first.
const std::vector<FilePanelRecord>& FilePanelsShownForTesting();
void ClearFilePanelsShownForTesting();
// Confirms the newest panel that is still open, as if the person chose these paths (an open
// panel: the files; a save panel: one path, the folder and the name). False when no panel is
// open or the paths do not fit the mode.
bool ConfirmNewestFilePanelForTesting(const std::vector<std::string>& paths);
// Cancels the newest panel that is still open, as the person's Cancel would; false when none is.
bool CancelNewestFilePanelForTesting();

// Tests point the home folder at a temporary folder; nullptr goes back to the real one.
void SetHomeFolderForTesting(const char* folder);

// ---- device: BSerialPort ----

// Tests stand in for the machine's ports; std::nullopt goes back to the machine's.
void SetSerialDevicesForTesting(std::optional<std::vector<std::string>> devices);
