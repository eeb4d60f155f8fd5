// Constants of the interface kit: resizing modes, view and window flags, borders, drawing modes,
// patterns, key codes and modifiers, and the behaviours of picture buttons.
#pragma once

#include <SupportDefs.h>

// How a view follows its parent when the parent is resized (see BView::ResizeTo).
enum : uint32 {
    B_FOLLOW_NONE = 0,
    B_FOLLOW_LEFT = 0x0001,
    B_FOLLOW_RIGHT = 0x0002,
    B_FOLLOW_LEFT_RIGHT = B_FOLLOW_LEFT | B_FOLLOW_RIGHT,
    B_FOLLOW_TOP = 0x0010,
    B_FOLLOW_BOTTOM = 0x0020,
    B_FOLLOW_TOP_BOTTOM = B_FOLLOW_TOP | B_FOLLOW_BOTTOM,
    B_FOLLOW_ALL = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
};

// View flags. B_WILL_DRAW: the view's Draw hook is called. B_NAVIGABLE: Tab reaches the view.
// B_FRAME_EVENTS: kept for the views that ask for it (every view hears FrameResized).
enum : uint32 {
    B_WILL_DRAW = 0x20000000,
    B_FRAME_EVENTS = 0x04000000,
    B_NAVIGABLE = 0x02000000,
};

enum window_type { B_TITLED_WINDOW = 1 };

// Window flags.
enum : uint32 {
    B_NOT_RESIZABLE = 0x00000002,
    B_NOT_ZOOMABLE = 0x00000008,
};

// Workspaces: every window is on the desktop's current one.
enum : uint32 { B_CURRENT_WORKSPACE = 0 };

enum border_style { B_PLAIN_BORDER, B_FANCY_BORDER, B_NO_BORDER };

// B_OP_COPY paints every pixel; B_OP_OVER leaves the transparent pixels of bitmaps out. Colours
// are painted opaque in both modes: their alpha byte does not blend.
enum drawing_mode { B_OP_COPY, B_OP_OVER };

// Fill patterns: a solid fill in the high or in the low colour.
struct pattern {
    uint8 data[8];
    bool operator==(const pattern&) const = default;
};
inline constexpr pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
inline constexpr pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};

// The bytes KeyDown receives for keys that are not characters.
enum : char {
    B_BACKSPACE = 0x08,
    B_TAB = 0x09,
    B_ENTER = 0x0a,
    B_SPACE = 0x20,
    B_ESCAPE = 0x1b,
    B_LEFT_ARROW = 0x1c,
    B_RIGHT_ARROW = 0x1d,
    B_UP_ARROW = 0x1e,
    B_DOWN_ARROW = 0x1f,
    B_INSERT = 0x05,
    B_DELETE = 0x7f,
    B_HOME = 0x01,
    B_END = 0x04,
    B_PAGE_UP = 0x0b,
    B_PAGE_DOWN = 0x0c,
};

// Keys without a character, for window shortcuts (BWindow::AddShortcut).
enum : uint32 { B_F1_KEY = 0x10001 };

// Modifier keys. The command key is Ctrl on this desktop.
enum : uint32 {
    B_SHIFT_KEY = 0x0001,
    B_COMMAND_KEY = 0x0002,
    B_OPTION_KEY = 0x0040,
};

// Mouse buttons as GetMouse reports them.
enum : uint32 {
    B_PRIMARY_MOUSE_BUTTON = 0x01,
    B_SECONDARY_MOUSE_BUTTON = 0x02,
    B_TERTIARY_MOUSE_BUTTON = 0x04,
};

// Where the mouse is relative to a view, as MouseMoved reports it.
enum : uint32 { B_INSIDE_VIEW = 2, B_OUTSIDE_VIEW = 4 };

// Picture buttons: one state shows the on picture only while held; two states toggle.
enum : uint32 { B_ONE_STATE_BUTTON = 0, B_TWO_STATE_BUTTON = 1 };
