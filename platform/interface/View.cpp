/*
 * Implements a tree of views, each backed by a Qt widget: a ViewWidget made here, or a widget
 * handed to the constructor that paints itself. The widget tree mirrors the view tree, and a
 * change of geometry goes from the frame to the widget and then to the children. Joining a window
 * registers the whole subtree as handlers before AttachedToWindow runs. Drawing needs a current
 * painter, which is there during a repaint or while a picture is being recorded.
 */
#include <View.h>

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "Accessibility.h"
#include "BitmapImage.h"
#include "DragAndDrop.h"
#include "QtConvert.h"
#include "TestingHooks.h"
#include "ViewPainter.h"
#include "ViewWidget.h"
#include <Bitmap.h>
#include <Picture.h>
#include <Region.h>
#include <Window.h>

// One recording in progress. It holds the painter that was active before, so that abandonRecording
// can put it back when a picture is recorded in the middle of Draw.
struct BView::Recording {
    BPicture* picture;
    QPainter painter;
    QPainter* previous;
};

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, nullptr) {}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* ownWidget)
    : BHandler(name), widget(ownWidget), frame(frame), resizingMode(resizingMode), flags(flags),
      font(be_plain_font) {
    // Without a widget of its own the view gets a ViewWidget, and B_NAVIGABLE then decides whether
    // that can take the focus.
    if (!widget) {
        widget = new ViewWidget(this);
        widget->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::NoFocus);
    }
    widget->setObjectName(QString::fromUtf8(Name()));
    placeWidget();
}

BView::~BView() {
    abandonRecording();
    if (parent)
        parent->RemoveChild(this);
    else if (window)
        window->RemoveChild(this);
    // Each child's destructor takes it out of children through RemoveChild, so the loop ends. It
    // has to run before the widget is deleted, since Qt would delete child widgets with their
    // parent and the views would delete them again.
    while (!children.empty())
        delete children.back();
    if (auto* own = dynamic_cast<ViewWidget*>(widget)) own->Detach();
    delete widget;
}

void BView::AttachedToWindow() {}
void BView::Draw(BRect) {}
void BView::MouseDown(BPoint) {}
void BView::MouseUp(BPoint) {}
void BView::MouseMoved(BPoint, uint32, const BMessage*) {}
void BView::KeyDown(const char*, int32) {}
void BView::FrameResized(float, float) {}

void BView::MakeFocus(bool focused) {
    if (focused)
        widget->setFocus(Qt::OtherFocusReason);
    else if (IsFocus())
        widget->clearFocus();
}

void BView::SetAccessibleName(const char* label) {
    // Follows the focus proxies to the widget that really takes the focus, such as the line field
    // inside a text control.
    QWidget* target = widget;
    while (target->focusProxy())
        target = target->focusProxy();
    target->setAccessibleName(accessibleNameOf(QString::fromUtf8(label ? label : "")));
}

bool BView::IsKeyboardFocus() const {
    auto* own = dynamic_cast<const ViewWidget*>(widget);
    return own && own->keyboardFocus && IsFocus();
}

bool BView::IsFocus() const {
    // The focus of the view's window, whether or not that window is active right now.
    QWidget* target = widget;
    while (target->focusProxy())
        target = target->focusProxy();
    return target->window()->focusWidget() == target;
}

// ---- The view tree ----

void BView::AddChild(BView* child) {
    // A child already placed in a view or window is refused; it must be removed there first.
    if (!child || child->parent || child->window || child == this) return;
    children.push_back(child);
    child->parent = this;
    child->widget->setParent(widget);
    child->placeWidget();
    // Qt hides a widget when its parent changes, so it has to be shown again; this also shows a
    // child that was hidden earlier.
    child->widget->show();
    if (window) {
        // The whole subtree gets its window before the first hook runs, so a hook finds its
        // descendants attached as well.
        child->attachTree(window);
        child->runAttachedHooks();
    }
}

bool BView::RemoveChild(BView* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return false;
    children.erase(it);
    child->parent = nullptr;
    if (child->window) child->detachTree();
    child->widget->hide();
    child->widget->setParent(nullptr);
    return true;
}

BView* BView::ChildAt(int32 index) const {
    if (index < 0 || size_t(index) >= children.size()) return nullptr;
    return children[size_t(index)];
}

int32 BView::CountChildren() const {
    return int32(children.size());
}

// Looks at the view itself first, then depth first through the children; with equal names the
// first in that order wins.
BView* BView::FindView(const char* name) const {
    if (!name) return nullptr;
    if (std::strcmp(Name(), name) == 0) return const_cast<BView*>(this);
    for (BView* child : children)
        if (BView* found = child->FindView(name)) return found;
    return nullptr;
}

void BView::attachTree(BWindow* newWindow) {
    window = newWindow;
    window->AddHandler(this);
    for (BView* child : children)
        child->attachTree(newWindow);
}

void BView::runAttachedHooks() {
    // A hook may add children, which then run their own hooks on being added.
    std::vector<BView*> before = children;
    AttachedToWindow();
    // A hook may also remove children: the copy is walked, and a child no longer in the list is
    // skipped without being touched.
    for (BView* child : before)
        if (std::find(children.begin(), children.end(), child) != children.end())
            child->runAttachedHooks();
}

void BView::detachTree() {
    for (BView* child : children)
        child->detachTree();
    if (window) window->RemoveHandler(this);
    window = nullptr;
}

// ---- Geometry ----

BRect BView::Bounds() const {
    return BRect(0, 0, frame.Width(), frame.Height());
}

void BView::MoveTo(BPoint where) {
    frame.OffsetTo(where.x, where.y);
    placeWidget();
}

void BView::ResizeTo(float width, float height) {
    // The change is taken before the frame is altered, because the children move by the difference
    // and not by the new size.
    float dw = width - frame.Width();
    float dh = height - frame.Height();
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    placeWidget();
    if (dw == 0 && dh == 0) return;
    // Goes over a copy, as a child's FrameResized may change the list.
    for (BView* child : std::vector<BView*>(children))
        child->followParent(dw, dh);
    FrameResized(width, height);
}

void BView::followParent(float dw, float dh) {
    BRect moved = frame;
    // With dw 20, a child from 10 to 60 becomes 10 to 80 if it follows both sides, 30 to 80 if it
    // follows the right alone, and stays put if it follows the left alone.
    if (resizingMode & B_FOLLOW_RIGHT) {
        moved.right += dw;
        if (!(resizingMode & B_FOLLOW_LEFT)) moved.left += dw;
    }
    if (resizingMode & B_FOLLOW_BOTTOM) {
        moved.bottom += dh;
        if (!(resizingMode & B_FOLLOW_TOP)) moved.top += dh;
    }
    if (moved == frame) return;
    MoveTo(moved.LeftTop());
    ResizeTo(moved.Width(), moved.Height());
}

void BView::Hide() {
    widget->hide();
}

void BView::Show() {
    widget->show();
}

bool BView::IsHidden() const {
    return widget->isHidden();
}

void BView::placeWidget() {
    widget->setGeometry(toQRect(frame));
}

BPoint BView::ConvertToScreen(BPoint point) const {
    return toBPoint(widget->mapToGlobal(QPointF(point.x, point.y)));
}

BRect BView::ConvertToScreen(BRect rect) const {
    return BRect(ConvertToScreen(rect.LeftTop()), ConvertToScreen(rect.RightBottom()));
}

BPoint BView::ConvertFromScreen(BPoint point) const {
    return toBPoint(widget->mapFromGlobal(QPointF(point.x, point.y)));
}

BRect BView::ConvertFromScreen(BRect rect) const {
    return BRect(ConvertFromScreen(rect.LeftTop()), ConvertFromScreen(rect.RightBottom()));
}

void BView::GetMouse(BPoint* location, uint32* buttons, bool) {
    if (location) *location = toBPoint(widget->mapFromGlobal(QPointF(QCursor::pos())));
    if (!buttons) return;
    Qt::MouseButtons down = QGuiApplication::mouseButtons();
    *buttons = 0;
    if (down & Qt::LeftButton) *buttons |= B_PRIMARY_MOUSE_BUTTON;
    if (down & Qt::RightButton) *buttons |= B_SECONDARY_MOUSE_BUTTON;
    if (down & Qt::MiddleButton) *buttons |= B_TERTIARY_MOUSE_BUTTON;
}

// ---- Colours and painting ----

void BView::SetViewColor(rgb_color color) {
    viewColor = color;
    if (!dynamic_cast<ViewWidget*>(widget)) {
        // A widget of its own paints itself; it takes the colour as its background.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, toQColor(color));
        widget->setPalette(palette);
    }
    widget->update();
}

void BView::SetViewColor(uint8 red, uint8 green, uint8 blue, uint8 alpha) {
    SetViewColor(rgb_color{red, green, blue, alpha});
}

void BView::Invalidate() {
    widget->update();
}

void BView::Invalidate(BRect rect) {
    widget->update(toQRect(rect));
}

void BView::paintFromWidget(QPainter& qpainter, BRect updateRect) {
    if (!(viewColor == B_TRANSPARENT_COLOR))
        qpainter.fillRect(toQRect(updateRect), toQColor(viewColor));
    if (!(flags & B_WILL_DRAW)) return;
    ViewPainter active(this, &qpainter);
    Draw(updateRect);
}

void BView::SetHighColor(rgb_color color) {
    highColor = color;
}

void BView::SetHighColor(uint8 red, uint8 green, uint8 blue, uint8 alpha) {
    highColor = rgb_color{red, green, blue, alpha};
}

void BView::SetLowColor(rgb_color color) {
    lowColor = color;
}

void BView::SetLowColor(uint8 red, uint8 green, uint8 blue, uint8 alpha) {
    lowColor = rgb_color{red, green, blue, alpha};
}

void BView::SetFont(const BFont* newFont, uint32 mask) {
    if (newFont) font.SetFrom(*newFont, mask);
}

void BView::GetFont(BFont* out) const {
    if (out) *out = font;
}

float BView::StringWidth(const char* text) const {
    return font.StringWidth(text);
}

void BView::FillRect(BRect rect, pattern fill) {
    if (!painter || !rect.IsValid()) return;
    // Only B_SOLID_LOW picks the low colour; any other pattern fills solidly with the high colour.
    painter->fillRect(toQRect(rect), toQColor(fill == B_SOLID_LOW ? lowColor : highColor));
}

void BView::DrawBitmap(const BBitmap* bitmap) {
    DrawBitmap(bitmap, pen);
}

void BView::DrawBitmap(const BBitmap* bitmap, BPoint where) {
    if (!bitmap) return;
    BRect destination = bitmap->Bounds();
    destination.OffsetTo(where.x, where.y);
    drawImage(bitmap, nullptr, destination);
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect destination) {
    drawImage(bitmap, nullptr, destination);
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination) {
    drawImage(bitmap, &source, destination);
}

void BView::drawImage(const BBitmap* bitmap, const BRect* source, BRect destination) {
    if (!painter || !bitmap || !destination.IsValid()) return;
    QImage image = bitmapToImage(*bitmap);
    if (image.isNull()) return;
    // B_OP_COPY paints every pixel as it is; B_OP_OVER lets transparent pixels show through.
    if (drawingMode == B_OP_COPY) image = image.convertToFormat(QImage::Format_RGB32);
    QRect from = image.rect();
    if (source) {
        BRect inImage = *source;
        // The source is in the bitmap's coordinates, while the image starts at 0: with bounds from
        // 10, a source edge at 15 becomes 5.
        inImage.OffsetBy(-bitmap->Bounds().left, -bitmap->Bounds().top);
        from = toQRect(inImage);
    }
    painter->drawImage(toQRect(destination), image, from);
}

void BView::DrawString(const char* text) {
    if (!painter || !text) return;
    QString string = QString::fromUtf8(text);
    QFont qfont = font.QtFont();
    painter->setFont(qfont);
    painter->setPen(toQColor(highColor));
    painter->drawText(QPointF(pen.x, pen.y), string);
    // Moves the pen past the text so that the next call goes on there: from x 10, a string 42 wide
    // leaves it at 52.
    pen.x += float(QFontMetricsF(qfont, painter->device()).horizontalAdvance(string));
}

void BView::DrawString(const char* text, BPoint where) {
    pen = where;
    DrawString(text);
}

void BView::ConstrainClippingRegion(BRegion* region) {
    // Null lifts the limit, whereas an empty region keeps hasClipping set with no rectangles. The
    // rectangles are copied and kept, so BeginPicture can apply them to its painter too.
    clipping.clear();
    hasClipping = region != nullptr;
    if (region)
        for (int32 i = 0; i < region->CountRects(); i++)
            clipping.push_back(region->RectAt(i));
    applyClipping();
}

void BView::applyClipping() {
    if (!painter) return;
    // Back to the painter's own clipping as it was when it became active, then narrow it.
    painter->restore();
    // Leaves one saved state for the next call to go back to. The restore above also drops the
    // painter's pen and font, which DrawString sets anew each time.
    painter->save();
    if (!hasClipping) return;
    QRegion region;
    for (const BRect& r : clipping)
        region += toQRect(r);
    // Narrows a clip the painter already has; replacing it would allow drawing outside it.
    painter->setClipRegion(region, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// ---- Pictures ----

void BView::BeginPicture(BPicture* picture) {
    if (!picture) return;
    // A recording left unfinished (an attempt that gave up half way) is dropped.
    abandonRecording();
    picture->QtPicture() = QPicture();
    // Remembers the current painter, null outside a repaint, before painter is pointed at the
    // recording's own.
    recording.reset(new Recording{picture, QPainter(), painter});
    picture->recorder = this;
    recording->painter.begin(&picture->QtPicture());
    // The saved state that applyClipping restores; abandonRecording takes it off again.
    recording->painter.save();
    painter = &recording->painter;
    applyClipping();
}

BPicture* BView::EndPicture() {
    if (!recording) return nullptr;
    BPicture* picture = recording->picture;
    abandonRecording();
    return picture;
}

void BView::abandonRecording() {
    if (!recording) return;
    recording->painter.restore();
    recording->painter.end();
    painter = recording->previous;
    recording->picture->recorder = nullptr;
    recording.reset();
}

// ---- Drag and drop ----

namespace {
DragRecorder& dragRecorder() {
    // Empty until a test sets one; while it is empty, drags go to RunDrag.
    static DragRecorder recorder;
    return recorder;
}
} // namespace

void SetDragRecorderForTesting(DragRecorder recorder) {
    dragRecorder() = std::move(recorder);
}

void BView::DragMessage(BMessage* message, BBitmap* image, BPoint offset, BHandler*) {
    DragMessage(message, image, offset, std::vector<DragFormat>{});
}

void BView::DragMessage(BMessage* message, BBitmap* image, BPoint offset,
                        std::vector<DragFormat> formats) {
    // The image is taken over by this call, so it is freed even when there is nothing to drag.
    if (!message) {
        delete image;
        return;
    }
    if (dragRecorder()) {
        // The image passes to a shared pointer, which frees it once the last copy of the record is
        // gone.
        dragRecorder()(DragRecord{*message, offset, std::shared_ptr<const BBitmap>(image),
                                  std::move(formats)});
        return;
    }
    dragdrop::Formats offered;
    for (DragFormat& f : formats)
        offered.emplace_back(std::move(f.type), std::move(f.bytes));
    dragdrop::RunDrag(widget, *message, image, offset, offered);
}
