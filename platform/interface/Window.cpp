#include <Window.h>

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <memory>

#include "DragAndDrop.h"
#include "QtConvert.h"
#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <View.h>

// The top-level widget of a window. Its close box asks the window instead of closing.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(BWindow* window) : window(window) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        window->PostMessage(B_QUIT_REQUESTED);
    }

private:
    BWindow* window;
};

namespace {
Qt::WindowFlags qtFlags(uint32 flags) {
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
    if (flags & B_NOT_RESIZABLE) widget->setFixedSize(geometry.size());
    // Dragged messages and files dropped on the window reach its looper.
    dragdrop::AcceptDrops(widget, this);
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message) {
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
    while (!children.empty())
        delete children.back();
    delete widget;
    widget = nullptr;
}

void BWindow::Show() {
    if (!widget) return;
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

void BWindow::AddChild(BView* child) {
    if (!child || !widget || child->parent || child->window) return;
    children.push_back(child);
    child->widget->setParent(widget);
    child->placeWidget();
    child->widget->show();
    child->attachTree(this);
    child->runAttachedHooks();
}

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
