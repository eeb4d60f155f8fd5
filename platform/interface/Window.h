// A top-level window and its looper. Its frame is the content area in screen coordinates with
// both edges included: BRect(0, 0, 450, 460) is a window of 451 x 461 pixels. The close box
// never closes the window by itself: it posts B_QUIT_REQUESTED, so QuitRequested decides.
// Dragged messages and files dropped on the window are posted to it (see DragAndDrop.h).
#pragma once

#include <string>
#include <vector>

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Rect.h>

class BView;
class QWidget;
class WindowWidget;

class BWindow : public BLooper {
public:
    // Not resizable gives a fixed size; not zoomable takes the maximise button away.
    BWindow(BRect frame, const char* title, window_type type, uint32 flags,
            uint32 workspace = B_CURRENT_WORKSPACE);
    ~BWindow() override;

    // The first Show puts the window on the screen that holds the pointer, wholly inside its
    // free area (see fitOnScreen).
    void Show();
    bool IsHidden() const;
    // Hides the window, destroys its views and widgets, then ends the looper.
    void Quit() override;

    // The content area on the screen, where the window is now.
    BRect Frame() const;
    // The content area in the window's own coordinates: Frame() moved to (0, 0).
    BRect Bounds() const;
    // A resizable window's size limits, in the terms of Frame().Width() and Height(); the
    // size itself, as a person sets it (the views follow by their resizing modes).
    void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
    void ResizeTo(float width, float height);
    const char* Title() const { return title.c_str(); }
    // A title holding "[*]" shows the desktop's mark for unsaved changes there while the window
    // is marked modified; "[*][*]" shows "[*]" itself.
    void SetTitle(const char* newTitle);
    void SetModified(bool modified);
    bool IsModified() const;
    uint32 Flags() const { return flags; }

    // The top-level views. FindView searches the whole tree by name.
    void AddChild(BView* child);
    bool RemoveChild(BView* child);
    BView* ChildAt(int32 index) const;
    int32 CountChildren() const;
    BView* FindView(const char* name) const;

    // A key anywhere in the window posts a copy of the message (owned by the window) to the
    // window: a character with B_COMMAND_KEY (Ctrl), and B_SHIFT_KEY when given, or a key
    // without a character (B_F1_KEY, B_ESCAPE) on its own.
    void AddShortcut(uint32 key, uint32 modifiers, BMessage* message);

    // A dropped message may come from any process: the window takes those whose code is in
    // codes and discards any other before MessageReceived. A window takes none until told.
    void AcceptDropped(std::vector<uint32> codes);

    void DispatchMessage(BMessage* message, BHandler* target) override;
    void MessageReceived(BMessage* message) override;

    // Platform use: the top-level widget; the parent of the top-level views' widgets.
    QWidget* Widget() const;

private:
    friend class WindowWidget;
    void destroyContents();
    void followWindow(float dw, float dh);
    void fitOnScreen();

    WindowWidget* widget;
    std::vector<BView*> children;
    std::string title;
    uint32 flags;
    std::vector<uint32> droppedCodes;
    bool contentsDestroyed = false;
    bool shown = false;
};
