// Windows: the frame convention, the close box asking QuitRequested, the view tree and its
// handlers, focus.
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EventLoop.h"
#include <AppDefs.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

namespace {

// A window that records what reaches it and lets the test decide whether it may close.
class RecordingWindow : public BWindow {
public:
    // The flag behind destroyed belongs to the test and must outlive the window, since the
    // destructor writes to it.
    RecordingWindow(BRect frame, bool* destroyed = nullptr, uint32 flags = B_NOT_RESIZABLE)
        : BWindow(frame, "Test", B_TITLED_WINDOW, flags), destroyed(destroyed) {}
    // Lets a test learn of the destruction without touching the deleted object.
    ~RecordingWindow() override {
        if (destroyed) *destroyed = true;
    }
    // Keeps only the message code, so nothing refers to the message once the call returns.
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }
    // Counts the request before answering, so a refused one is seen as well. mayQuit starts as
    // false, so a window refuses until its test says otherwise.
    bool QuitRequested() override {
        quitAsked++;
        return mayQuit;
    }

    std::vector<uint32> received;
    int quitAsked = 0;
    bool mayQuit = false;
    bool* destroyed;
};

// A view that records its attachment and the messages sent to it.
class RecordingView : public BView {
public:
    // Several views may share one log, which is how a test compares the order of their attachment.
    RecordingView(BRect frame, const char* name, std::vector<std::string>* log = nullptr,
                  bool* destroyed = nullptr)
        : BView(frame, name, B_FOLLOW_NONE, B_WILL_DRAW), log(log), destroyed(destroyed) {}
    ~RecordingView() override {
        if (destroyed) *destroyed = true;
    }
    // Window() is checked inside the hook because a check made after AddChild could not tell
    // whether the window was already set when the hook ran.
    void AttachedToWindow() override {
        attachedWithWindow = Window() != nullptr;
        if (log) log->push_back(Name());
    }
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }

    std::vector<std::string>* log;
    bool* destroyed;
    bool attachedWithWindow = false;
    std::vector<uint32> received;
};

// From 100 to 550 with both edges inside makes 451 columns, and from 50 to 510 makes 461 rows.
// Bounds is the same rectangle moved to the origin, so it ends at 450, 460 rather than at the
// widget's size.
TEST(WindowFrame, BothEdgesOfTheFrameAreInside) {
    auto* window = new RecordingWindow(BRect(100, 50, 550, 510));
    window->Show();
    ProcessEvents();
    QWidget* widget = window->Widget();
    EXPECT_EQ(widget->width(), 451);
    EXPECT_EQ(widget->height(), 461);
    EXPECT_EQ(window->Frame(), BRect(100, 50, 550, 510));
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 450, 460));
    window->Quit();
}

TEST(WindowFrame, FrameFollowsTheWindowWhenMoved) {
    auto* window = new RecordingWindow(BRect(100, 50, 550, 510));
    window->Show();
    ProcessEvents();
    // Taken after the window is shown, so the test compares the shift alone and does not depend on
    // where the window was first placed.
    BRect before = window->Frame();
    QWidget* widget = window->Widget();
    widget->move(widget->pos() + QPoint(200, 150)); // as the user drags it
    ProcessEvents();
    before.OffsetBy(200, 150);
    // The widget was moved behind the BWindow's back, so Frame must follow the real position and
    // not just return what the constructor was given. Bounds does not change with a move.
    EXPECT_EQ(window->Frame(), before);
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 450, 460));
    window->Quit();
}

// Equal minimum and maximum sizes are what hold the window fixed. The frame 0 to 300 by 0 to 350
// gives 301 by 351 pixels. With flags of 0 the maximum differs and the maximize button is there.
TEST(WindowFrame, NotResizableMeansFixedSize) {
    auto* fixed =
        new RecordingWindow(BRect(0, 0, 300, 350), nullptr, B_NOT_RESIZABLE | B_NOT_ZOOMABLE);
    EXPECT_EQ(fixed->Widget()->minimumSize(), QSize(301, 351));
    EXPECT_EQ(fixed->Widget()->maximumSize(), QSize(301, 351));
    EXPECT_FALSE(fixed->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* free = new RecordingWindow(BRect(0, 0, 300, 350), nullptr, 0);
    EXPECT_NE(free->Widget()->maximumSize(), QSize(301, 351));
    EXPECT_TRUE(free->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    fixed->Quit();
    free->Quit();
}

// Closing the widget only posts a request, which QuitRequested answers when events are processed.
// A refusal must leave the window both alive and visible.
TEST(WindowCloseBox, RefusedQuitKeepsTheWindow) {
    bool destroyed = false;
    auto* window = new RecordingWindow(BRect(0, 0, 100, 100), &destroyed);
    window->Show();
    ProcessEvents();
    window->mayQuit = false;
    EXPECT_FALSE(window->Widget()->close()); // the close box never closes by itself
    EXPECT_EQ(window->quitAsked, 0);         // the request is posted, not delivered at once
    ProcessEvents();
    EXPECT_EQ(window->quitAsked, 1);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(window->Widget()->isVisible());
    // Quit does not depend on QuitRequested: mayQuit is still false here, yet the window is
    // destroyed by the time the call returns, as no message is being handled.
    window->Quit();
    EXPECT_TRUE(destroyed);
}

// Once QuitRequested answers true, the window is deleted and takes the whole view tree with it,
// the nested child included. The test therefore deletes nothing itself, and may only look at its
// own flags afterwards.
TEST(WindowCloseBox, AcceptedQuitDestroysWindowAndViews) {
    bool windowGone = false, viewGone = false, childGone = false;
    auto* window = new RecordingWindow(BRect(0, 0, 100, 100), &windowGone);
    auto* view = new RecordingView(BRect(0, 0, 100, 100), "top", nullptr, &viewGone);
    view->AddChild(new RecordingView(BRect(0, 0, 10, 10), "child", nullptr, &childGone));
    window->AddChild(view);
    window->Show();
    ProcessEvents();
    window->mayQuit = true;
    window->Widget()->close();
    ProcessEvents();
    EXPECT_TRUE(windowGone);
    EXPECT_TRUE(viewGone);
    EXPECT_TRUE(childGone);
}

TEST(WindowCloseBox, QuitInsideAMessageWaitsUntilItIsHandled) {
    // A window that quits from its own MessageReceived (Cancel in a form) is destroyed after.
    struct QuittingWindow : BWindow {
        // Both results are kept outside the window, because its members are gone by the time the
        // test reads them.
        bool* destroyed;
        bool* aliveAfterQuit;
        QuittingWindow(bool* destroyed, bool* aliveAfterQuit)
            : BWindow(BRect(0, 0, 50, 50), "Q", B_TITLED_WINDOW, 0), destroyed(destroyed),
              aliveAfterQuit(aliveAfterQuit) {}
        ~QuittingWindow() override { *destroyed = true; }
        void MessageReceived(BMessage*) override {
            // Quit returns to this handler with the object still alive, which is what allows the
            // members to be used on the next line. The widget is already gone at this point, so
            // code after Quit must not count on Widget().
            Quit();
            *aliveAfterQuit = !*destroyed && Widget() == nullptr;
        }
    };
    bool destroyed = false, aliveAfterQuit = false;
    auto* window = new QuittingWindow(&destroyed, &aliveAfterQuit);
    window->Show();
    // Both messages are queued before either is handled. The first one quits the window, so the
    // second finds its receiver gone and must be dropped without a call into it.
    window->PostMessage('Canc');
    window->PostMessage('more'); // never handled: the window is gone
    ProcessEvents();
    EXPECT_TRUE(aliveAfterQuit);
    EXPECT_TRUE(destroyed);
}

TEST(WindowViews, TreeLookupAndOrder) {
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* main = new RecordingView(BRect(0, 0, 200, 200), "MainView");
    auto* list = new RecordingView(BRect(10, 30, 100, 100), "List");
    auto* button = new RecordingView(BRect(20, 150, 70, 199), "Add");
    main->AddChild(list);
    main->AddChild(button);
    window->AddChild(main);
    // Only direct children count: the window holds main alone, and the other two views belong to
    // main.
    EXPECT_EQ(window->CountChildren(), 1);
    EXPECT_EQ(window->ChildAt(0), main);
    EXPECT_EQ(window->ChildAt(1), nullptr);
    EXPECT_EQ(main->CountChildren(), 2);
    EXPECT_EQ(main->ChildAt(1), button);
    // FindView searches the whole tree, as this button is a child of main and not of the window.
    EXPECT_EQ(window->FindView("Add"), button);
    EXPECT_EQ(window->FindView("MainView"), main);
    EXPECT_EQ(window->FindView("nothing"), nullptr);
    EXPECT_EQ(list->Parent(), main);
    // A top view has no parent view. The window is reached through Window(), not Parent().
    EXPECT_EQ(main->Parent(), nullptr);
    EXPECT_EQ(button->Window(), window);
    // Child widgets sit inside their parent's widget at the frame, both edges included.
    EXPECT_EQ(button->Widget()->parentWidget(), main->Widget());
    // The frame 20 to 70 by 150 to 199 covers 51 by 50 pixels, and the position is relative to the
    // parent's widget.
    EXPECT_EQ(button->Widget()->geometry(), QRect(20, 150, 51, 50));
    EXPECT_EQ(main->Widget()->parentWidget(), window->Widget());
    EXPECT_EQ(button->Bounds(), BRect(0, 0, 50, 49));
    window->Quit();
}

TEST(WindowViews, AttachedToWindowRunsParentsFirstWithTheWindowSet) {
    std::vector<std::string> log;
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* main = new RecordingView(BRect(0, 0, 200, 200), "main", &log);
    auto* child = new RecordingView(BRect(0, 0, 50, 50), "child", &log);
    auto* grandchild = new RecordingView(BRect(0, 0, 5, 5), "grandchild", &log);
    // The tree is joined from the bottom up, so the expected order can only come from walking down
    // from main at attachment, not from the order of the AddChild calls.
    child->AddChild(grandchild);
    main->AddChild(child);
    EXPECT_TRUE(log.empty()); // not in a window yet
    window->AddChild(main);
    EXPECT_EQ(log, (std::vector<std::string>{"main", "child", "grandchild"}));
    EXPECT_TRUE(grandchild->attachedWithWindow);
    // A view added later to an attached parent is attached at once.
    main->AddChild(new RecordingView(BRect(0, 0, 5, 5), "late", &log));
    // Attachment follows from the parent already having a window, so AddChild runs the hook
    // itself, with no events processed in between.
    EXPECT_EQ(log.back(), "late");
    window->Quit();
}

TEST(WindowViews, MessagesCanTargetAView) {
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* view = new RecordingView(BRect(0, 0, 50, 50), "v");
    window->AddChild(view);
    BMessage message('ping');
    // Naming a view as the target sends the message to that view's MessageReceived only; the
    // window must not get a copy. Delivery waits for ProcessEvents.
    EXPECT_EQ(window->PostMessage(&message, view), B_OK);
    ProcessEvents();
    EXPECT_EQ(view->received, std::vector<uint32>{'ping'});
    EXPECT_TRUE(window->received.empty());
    window->Quit();
}

TEST(WindowViews, RemovedViewLeavesTheWindowAndItsLooper) {
    bool gone = false;
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* main = new RecordingView(BRect(0, 0, 200, 200), "main");
    auto* child = new RecordingView(BRect(0, 0, 50, 50), "child", nullptr, &gone);
    main->AddChild(child);
    window->AddChild(main);
    // Removal cuts the links in both directions: the child loses its window and parent, and the
    // tree no longer finds or counts it.
    EXPECT_TRUE(main->RemoveChild(child));
    EXPECT_EQ(child->Window(), nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(main->CountChildren(), 0);
    EXPECT_EQ(window->FindView("child"), nullptr);
    BMessage message('ping');
    // The child is no longer a handler of this window's looper, so posting to it must fail at once
    // instead of queueing a message for it.
    EXPECT_NE(window->PostMessage(&message, child), B_OK);
    window->Quit();
    EXPECT_FALSE(gone); // a removed view belongs to whoever removed it
    delete child;
    EXPECT_TRUE(gone);
}

TEST(WindowViews, DeletingAViewTakesItOutOfItsParent) {
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* main = new RecordingView(BRect(0, 0, 200, 200), "main");
    auto* child = new RecordingView(BRect(0, 0, 50, 50), "child");
    main->AddChild(child);
    window->AddChild(main);
    // A view deleted directly has to unlink itself from its parent, or the parent would keep a
    // dangling pointer and delete it again later. The child goes first here, as deleting main
    // would take it along.
    delete child;
    EXPECT_EQ(main->CountChildren(), 0);
    delete main;
    EXPECT_EQ(window->CountChildren(), 0);
    window->Quit();
}

TEST(WindowViews, FocusBeforeAndAfterShow) {
    auto* window = new RecordingWindow(BRect(0, 0, 200, 200));
    auto* a = new RecordingView(BRect(0, 0, 50, 50), "a");
    auto* b = new RecordingView(BRect(60, 0, 110, 50), "b");
    window->AddChild(a);
    window->AddChild(b);
    // No window is on screen yet, so the request has to be remembered, reported by IsFocus at
    // once, and still hold after Show.
    b->MakeFocus(true); // as AttachedToWindow does, before the window shows
    EXPECT_TRUE(b->IsFocus());
    EXPECT_FALSE(a->IsFocus());
    window->Show();
    ProcessEvents();
    EXPECT_TRUE(b->IsFocus());
    // Focus is exclusive within the window: giving it to one view takes it from the other.
    a->MakeFocus(true);
    EXPECT_TRUE(a->IsFocus());
    EXPECT_FALSE(b->IsFocus());
    window->Quit();
}

TEST(WindowViews, ScreenConversionFollowsTheWindow) {
    auto* window = new RecordingWindow(BRect(100, 50, 300, 250));
    auto* view = new RecordingView(BRect(10, 20, 60, 70), "v");
    window->AddChild(view);
    window->Show();
    ProcessEvents();
    // The window's origin, the view's origin and the point add up: 100 + 10 + 1 is 111 and 50 + 20
    // + 2 is 72. Converting back subtracts the same offsets.
    EXPECT_EQ(view->ConvertToScreen(BPoint(1, 2)), BPoint(111, 72));
    EXPECT_EQ(view->ConvertFromScreen(BPoint(111, 72)), BPoint(1, 2));
    // A rectangle has both corners shifted by 110, 70, so bounds of 0 to 50 become 110 to 160 and
    // 70 to 120, with the size unchanged.
    EXPECT_EQ(view->ConvertToScreen(view->Bounds()), BRect(110, 70, 160, 120));
    window->Quit();
}

} // namespace
