// A rectangle of a window that draws itself and receives mouse and key events. Shown by a child
// QWidget of its parent's widget. Frames are in the parent's coordinates with both edges
// included. The drawing operations draw with the painter that is active: inside Draw, inside a
// list row's drawing hook, or between BeginPicture and EndPicture; with none, they do nothing.
// Views are handlers of their window's looper, so messages can target them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Font.h>
#include <GraphicsDefs.h>
#include <Handler.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <Point.h>
#include <Rect.h>

class BBitmap;
class BMessage;
class BPicture;
class BRegion;
class BWindow;
class QPainter;
class QWidget;

class BView : public BHandler {
public:
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    // Destroys the child views with it.
    ~BView() override;

    // Hooks. AttachedToWindow runs once the view and all its parents are in a window, for a
    // parent before its children.
    virtual void AttachedToWindow();
    virtual void Draw(BRect updateRect);
    virtual void MouseDown(BPoint where);
    virtual void MouseUp(BPoint where);
    virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
    // The typed key as UTF-8 bytes, or one of the key codes of InterfaceDefs.h.
    virtual void KeyDown(const char* bytes, int32 numBytes);
    virtual void MakeFocus(bool focused = true);
    // The view's size changed (it was resized, or followed its parent): width and height as
    // Bounds() gives them now.
    virtual void FrameResized(float newWidth, float newHeight);
    bool IsFocus() const;
    // Whether the view has the focus because the keyboard moved it there (Tab, Shift+Tab);
    // such focus is drawn, a click's is not.
    bool IsKeyboardFocus() const;
    // The name a screen reader reads for the view, for a field whose label is a view of its
    // own beside it (a string view above a text view): the label's text, without its colon.
    void SetAccessibleName(const char* label);

    // The view tree. A view added to a parent that is in a window is attached to that window.
    void AddChild(BView* child);
    bool RemoveChild(BView* child);
    BView* ChildAt(int32 index) const;
    int32 CountChildren() const;
    // The view of that name in this view's tree (this view included), depth first.
    BView* FindView(const char* name) const;
    BView* Parent() const { return parent; }
    BWindow* Window() const { return window; }

    BRect Frame() const { return frame; }
    BRect Bounds() const;
    void MoveTo(BPoint where);
    // The children follow by their resizing modes: an edge with B_FOLLOW_RIGHT (B_FOLLOW_BOTTOM)
    // keeps its distance to the parent's right (bottom) edge, one with B_FOLLOW_LEFT
    // (B_FOLLOW_TOP) or neither to the left (top) edge; so B_FOLLOW_ALL grows with the parent.
    void ResizeTo(float width, float height);
    void ResizeBy(float dw, float dh) { ResizeTo(frame.Width() + dw, frame.Height() + dh); }
    // Takes the view and its children off the screen, or puts them back; a hidden view gets
    // no mouse or key events.
    void Hide();
    void Show();
    bool IsHidden() const;
    uint32 ResizingMode() const { return resizingMode; }
    uint32 Flags() const { return flags; }
    BPoint ConvertToScreen(BPoint point) const;
    BRect ConvertToScreen(BRect rect) const;
    BPoint ConvertFromScreen(BPoint point) const;
    BRect ConvertFromScreen(BRect rect) const;
    // Where the mouse is, in view coordinates, and which buttons are down.
    void GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue = true);

    // The view colour fills the background before Draw; B_TRANSPARENT_COLOR leaves it unfilled.
    void SetViewColor(rgb_color color);
    void SetViewColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
    rgb_color ViewColor() const { return viewColor; }
    void Invalidate();
    void Invalidate(BRect rect);

    // Drawing state: it belongs to the view and lasts from one painter to the next.
    void SetHighColor(rgb_color color);
    void SetHighColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
    void SetLowColor(rgb_color color);
    void SetLowColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
    void SetDrawingMode(drawing_mode mode) { drawingMode = mode; }
    void MovePenTo(BPoint where) { pen = where; }
    void MovePenTo(float x, float y) { pen = BPoint(x, y); }
    BPoint PenLocation() const { return pen; }
    void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
    void GetFont(BFont* font) const;
    float StringWidth(const char* text) const;

    // Drawing operations. A rectangle (l, t, r, b) covers columns l..r and rows t..b.
    void FillRect(BRect rect, pattern fill = B_SOLID_HIGH);
    // Bitmaps are drawn unscaled at the pen or at a point, or scaled from a source rectangle
    // of the bitmap into a destination rectangle of the view. The pen does not move. B_OP_OVER
    // leaves transparent pixels out (and blends by the alpha of B_RGBA32); B_OP_COPY paints
    // every pixel opaque, transparent ones black.
    void DrawBitmap(const BBitmap* bitmap);
    void DrawBitmap(const BBitmap* bitmap, BPoint where);
    void DrawBitmap(const BBitmap* bitmap, BRect destination);
    void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
    // Draws UTF-8 text in the high colour with its baseline starting at the pen (or at the
    // point), and moves the pen to the end of the text.
    void DrawString(const char* text);
    void DrawString(const char* text, BPoint where);
    // Limits drawing to the region, in view coordinates; nullptr removes the limit.
    void ConstrainClippingRegion(BRegion* region);
    // Records the drawing operations that follow into the picture instead of the view.
    void BeginPicture(BPicture* picture);
    BPicture* EndPicture();

    // ---- Drag and drop ----
    // Drags a copy of the message, which reaches the window under the mouse at the drop with
    // its drop information (see BMessage::WasDropped). The image, taken over by the platform
    // (it may be null), hangs under the cursor with its point `offset` at the cursor. Returns
    // once the drag is over. No drop answers a drag here, so replyTo is not used.
    void DragMessage(BMessage* message, BBitmap* image, BPoint offset, BHandler* replyTo = nullptr);
    // What a drag offers other programs besides the message: bytes under a MIME type, such as
    // "text/vcard", or "text/uri-list" for files a file manager copies where they are dropped.
    struct DragFormat {
        std::string type;
        std::string bytes;
    };
    // The same drag, offering the formats too.
    void DragMessage(BMessage* message, BBitmap* image, BPoint offset,
                     std::vector<DragFormat> formats);
    // Platform use: the widget that shows this view.
    QWidget* Widget() const { return widget; }
    // Platform use: the view's font without a copy (a list measures every row it is given).
    const BFont& CurrentFont() const { return font; }

protected:
    // For views that show a Qt widget of their own (lists, text fields, buttons): the view
    // takes ownership of the widget. Draw and the mouse and key hooks are then the widget's
    // business; the drawing operations work whenever a painter is active.
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* ownWidget);

private:
    friend class BPicture;
    friend class BWindow;
    friend class ViewPainter;
    friend class ViewWidget;
    struct Recording;

    void attachTree(BWindow* newWindow);
    void runAttachedHooks();
    void detachTree();
    void placeWidget();
    void followParent(float dw, float dh);
    void paintFromWidget(QPainter& painter, BRect updateRect);
    void applyClipping();
    void abandonRecording();
    void drawImage(const BBitmap* bitmap, const BRect* source, BRect destination);

    QWidget* widget;
    BView* parent = nullptr;
    BWindow* window = nullptr;
    std::vector<BView*> children;
    BRect frame;
    uint32 resizingMode;
    uint32 flags;

    rgb_color viewColor = {255, 255, 255, 255};
    rgb_color highColor = {0, 0, 0, 255};
    rgb_color lowColor = {255, 255, 255, 255};
    drawing_mode drawingMode = B_OP_COPY;
    BPoint pen;
    BFont font;
    std::vector<BRect> clipping; // empty with hasClipping set: nothing may be drawn
    bool hasClipping = false;

    QPainter* painter = nullptr;
    std::unique_ptr<Recording> recording;
};
