/*
 * Backs a looper's window with a top-level Qt widget and converts between frames with both edges
 * included and Qt's pixel sizes. The constructor makes the widget, AddChild hangs the views'
 * widgets under it, and the first Show fits it on a screen. Shortcuts and drops arrive as messages
 * to the looper, where DispatchMessage sifts out unwanted drops. Quit and the destructor share
 * destroyContents, after which the widget is null; the null tests in the methods are for that
 * state.
 */
#include <Window.h>

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <memory>

#include "DragAndDrop.h"
#include "QtConvert.h"
#include "WindowWidget.h"
#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <View.h>

namespace {
Qt::WindowFlags qtFlags(uint32 flags) {
    // With CustomizeWindowHint Qt adds no default decorations, so each title bar button has to be
    // asked for here.
    Qt::WindowFlags qt = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint;
    if (!(flags & B_NOT_ZOOMABLE)) qt |= Qt::WindowMaximizeButtonHint;
    return qt;
}
} // namespace

BWindow::BWindow(BRect frame, const char* title, window_type, uint32 flags, uint32)
    : BLooper(title), widget(new WindowWidget(this)), title(title ? title : ""), flags(flags) {
    widget->setWindowFlags(qtFlags(flags));
    widget->setWindowTitle(QString::fromUtf8(this->title.c_str()));
    QRect geometry = toQRect(frame);
    widget->setGeometry(geometry);
    widget->laidOut = geometry.size();
    if (flags & B_NOT_RESIZABLE) widget->setFixedSize(geometry.size());
    // Dragged messages and files dropped on the window reach its looper.
    dragdrop::AcceptDrops(widget, this);
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message) {
    // The window owns the message from here on: the handler below shares it, and it is freed when
    // the widget, and the action with it, is deleted. A null message leaves a shortcut that posts
    // nothing.
    std::shared_ptr<BMessage> owned(message);
    QKeySequence sequence;
    if (key == B_F1_KEY) {
        sequence = QKeySequence(Qt::Key_F1);
    } else if (key == uint32(B_ESCAPE)) {
        sequence = QKeySequence(Qt::Key_Escape);
    } else {
        QString text;
        if (modifiers & B_COMMAND_KEY) text += "Ctrl+";
        if (modifiers & B_SHIFT_KEY) text += "Shift+";
        // Qt names letter keys in upper case: 's' with B_COMMAND_KEY and B_SHIFT_KEY gives
        // "Ctrl+Shift+S".
        text += QChar(std::toupper(int(key & 0x7f)));
        sequence = QKeySequence(text, QKeySequence::PortableText);
    }
    auto* action = new QAction(widget);
    action->setShortcut(sequence);
    action->setShortcutContext(Qt::WindowShortcut);
    widget->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [this, owned] {
        if (owned) PostMessage(owned.get());
    });
}

void BWindow::SetTitle(const char* newTitle) {
    title = newTitle ? newTitle : "";
    if (widget) widget->setWindowTitle(QString::fromUtf8(title.c_str()));
}

void BWindow::SetModified(bool modified) {
    if (widget) widget->setWindowModified(modified);
}

bool BWindow::IsModified() const {
    return widget && widget->isWindowModified();
}

BWindow::~BWindow() {
    destroyContents();
}

void BWindow::destroyContents() {
    if (contentsDestroyed) return;
    contentsDestroyed = true;
    widget->hide();
    // The views go while the window's widget still exists. The loop relies on a view's destructor
    // taking the view out of children.
    while (!children.empty())
        delete children.back();
    delete widget;
    widget = nullptr;
}

void BWindow::followWindow(float dw, float dh) {
    // Loops over a copy, so that a change to children while a view follows does not upset the
    // iteration.
    for (BView* child : std::vector<BView*>(children))
        child->followParent(dw, dh);
}

void BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight) {
    if (!widget || (flags & B_NOT_RESIZABLE)) return;
    // Limits measure from edge to edge, so a width of 300 is 301 pixels. The cap keeps the result
    // within 16777215, the largest size Qt gives a widget.
    auto pixels = [](float size) { return int(std::lround(std::min(size, 16777214.0f))) + 1; };
    widget->setMinimumSize(pixels(minWidth), pixels(minHeight));
    widget->setMaximumSize(pixels(maxWidth), pixels(maxHeight));
}

void BWindow::ResizeTo(float width, float height) {
    if (!widget) return;
    widget->resize(int(std::lround(width)) + 1, int(std::lround(height)) + 1);
    // Qt holds back a hidden widget's resize event until it is shown, so the layout is brought up
    // to date here.
    widget->LayOut();
}

// Before it first shows, the window goes to the screen that holds the pointer (at the same
// place relative to that screen as on the one it was placed for) and is kept whole inside its
// free area, its title bar too: shrunk when it is larger, as far as its minimum size allows.
void BWindow::fitOnScreen() {
    QScreen* target = QGuiApplication::screenAt(QCursor::pos());
    if (!target) target = QGuiApplication::primaryScreen();
    if (!target) return;
    QRect geometry = widget->geometry();
    QScreen* placedOn = QGuiApplication::screenAt(geometry.topLeft());
    if (!placedOn) placedOn = QGuiApplication::primaryScreen();
    // Keeps the offset within the screen: a window at (100, 100) on a screen at (0, 0) goes to
    // (2020, 100) for a screen at (1920, 0).
    if (placedOn != target)
        geometry.translate(target->geometry().topLeft() - placedOn->geometry().topLeft());
    // The frame the desktop adds is not known before the window is shown: its title bar is
    // taken to be as high as the style's, and its borders a few pixels wide.
    int titleBar = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    int border = 4;
    QRect room = target->availableGeometry().adjusted(border, titleBar, -border, -border);
    // Lowers a minimum larger than the room first, or expandedTo below would push the window past
    // the room again: a minimum of 1200 x 500 in a room of 1000 x 700 becomes 1000 x 500.
    if (!(flags & B_NOT_RESIZABLE))
        widget->setMinimumSize(widget->minimumSize().boundedTo(room.size()));
    QSize size = geometry.size().boundedTo(room.size()).expandedTo(widget->minimumSize());
    if (!(flags & B_NOT_RESIZABLE)) geometry.setSize(size);
    // QRect's right edge is its last pixel, hence the + 1: in a room from 4 to 1003, a window 600
    // wide may start at 404 at most. The max keeps the upper bound from falling below the lower,
    // which std::clamp forbids; a window too wide for the room starts at its left edge.
    int left = std::clamp(geometry.left(), room.left(),
                          std::max(room.left(), room.right() - geometry.width() + 1));
    int top = std::clamp(geometry.top(), room.top(),
                         std::max(room.top(), room.bottom() - geometry.height() + 1));
    geometry.moveTo(left, top);
    if (geometry == widget->geometry()) return;
    widget->setGeometry(geometry); // the content's place; move() would place the frame
    widget->LayOut();
}

void BWindow::Show() {
    if (!widget) return;
    // Later calls leave the window where it was last put.
    if (!shown) fitOnScreen();
    shown = true;
    widget->show();
    widget->activateWindow();
}

bool BWindow::IsHidden() const {
    return !widget || widget->isHidden();
}

void BWindow::Quit() {
    destroyContents();
    BLooper::Quit();
}

BRect BWindow::Frame() const {
    if (!widget) return BRect();
    return toBRect(widget->geometry());
}

BRect BWindow::Bounds() const {
    if (!widget) return BRect();
    return toBRect(QRect(QPoint(0, 0), widget->size()));
}

// A view that already has a parent or a window is ignored. Qt hides a widget when its parent
// changes, hence the show; the hooks run last, once the whole tree is attached.
void BWindow::AddChild(BView* child) {
    if (!child || !widget || child->parent || child->window) return;
    children.push_back(child);
    child->widget->setParent(widget);
    child->placeWidget();
    child->widget->show();
    child->attachTree(this);
    child->runAttachedHooks();
}

// Finds top-level views only. The view is not deleted: it passes to the caller, who may add it
// again.
bool BWindow::RemoveChild(BView* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return false;
    children.erase(it);
    child->detachTree();
    child->widget->hide();
    child->widget->setParent(nullptr);
    return true;
}

BView* BWindow::ChildAt(int32 index) const {
    if (index < 0 || size_t(index) >= children.size()) return nullptr;
    return children[size_t(index)];
}

int32 BWindow::CountChildren() const {
    return int32(children.size());
}

BView* BWindow::FindView(const char* name) const {
    for (BView* child : children)
        if (BView* found = child->FindView(name)) return found;
    return nullptr;
}

void BWindow::AcceptDropped(std::vector<uint32> codes) {
    droppedCodes = std::move(codes);
}

// Messages that were not dropped pass unfiltered; with no accepted codes, every dropped one is
// discarded.
void BWindow::DispatchMessage(BMessage* message, BHandler* target) {
    if (message->WasDropped() &&
        std::find(droppedCodes.begin(), droppedCodes.end(), message->what) == droppedCodes.end())
        return;
    BLooper::DispatchMessage(message, target);
}

void BWindow::MessageReceived(BMessage* message) {
    BLooper::MessageReceived(message);
}

QWidget* BWindow::Widget() const {
    return widget;
}
