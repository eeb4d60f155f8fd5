// Picture buttons: the on picture shows while held over the button, the message goes out on a
// release over it and never on a release outside; only the frame's part of the picture shows.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "EventLoop.h"
#include <Message.h>
#include <Picture.h>
#include <PictureButton.h>
#include <View.h>
#include <Window.h>

namespace {

// Presses, drags and releases the mouse on a picture button and checks its value, the picture it
// shows and the messages its window receives. The two pictures are recorded in plain colours, so
// one pixel tells which is showing: red for off, blue for on, and green for parts that lie beyond
// the button's frame. Mouse events are handled at once, so value and picture can be checked
// straight after them, while the message needs ProcessEvents to arrive.
constexpr rgb_color kRed = {255, 0, 0, 255};
constexpr rgb_color kBlue = {0, 0, 255, 255};
constexpr rgb_color kGreen = {0, 255, 0, 255};

class ButtonWindow : public BWindow {
public:
    ButtonWindow() : BWindow(BRect(100, 100, 550, 560), "B", B_TITLED_WINDOW, B_NOT_RESIZABLE) {}
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }
    std::vector<uint32> received;
};

// A 61 x 61 picture in one colour, with a green last column and row (beyond the button).
void record(BView* view, BPicture* picture, rgb_color color) {
    // Drawing between BeginPicture and EndPicture goes into the picture. Green is laid down first
    // over pixels 0 to 60, then the colour covers 0 to 50, which leaves green from 51 to 60 on the
    // right and at the bottom. In the other order green would cover everything.
    view->BeginPicture(picture);
    view->SetHighColor(kGreen);
    view->FillRect(BRect(0, 0, 60, 60));
    view->SetHighColor(color);
    view->FillRect(BRect(0, 0, 50, 50));
    view->EndPicture();
}

class PictureButtons : public ::testing::Test {
protected:
    // The main view joins the window before anything is recorded through it, and both pictures are
    // complete before the button is built from them. The frame's edges, 20 to 70 and 400 to 450,
    // give a button of 51 x 51 pixels.
    void SetUp() override {
        window = new ButtonWindow;
        main = new BView(BRect(0, 0, 450, 460), "MainView", B_FOLLOW_ALL, B_WILL_DRAW);
        window->AddChild(main);
        auto* off = new BPicture;
        auto* on = new BPicture;
        record(main, off, kRed);
        record(main, on, kBlue);
        button = new BPictureButton(BRect(20, 400, 70, 450), "Add", off, on, new BMessage('Add'),
                                    B_ONE_STATE_BUTTON);
        delete off; // the button keeps its own copies
        delete on;
        main->AddChild(button);
        window->Show();
        ProcessEvents();
    }
    void TearDown() override { window->Quit(); }

    // Draws the widget afresh into an image and reads one pixel, by default the centre of the 51 x
    // 51 button. Alpha is set to 255 so that the result compares equal to the colour constants.
    rgb_color Shown(int x = 25, int y = 25) {
        QColor c = button->Widget()->grab().toImage().pixelColor(x, y);
        return rgb_color{uint8(c.red()), uint8(c.green()), uint8(c.blue()), 255};
    }
    // Follows Qt's convention: a move names no changed button but keeps the left one held, which
    // makes it a drag, and a release names the left button but no longer lists it as held. The
    // event goes straight to the button's widget, so points outside it are delivered too.
    // sendEvent returns after handling, so the event can live on the stack.
    void Mouse(QEvent::Type type, QPoint at) {
        Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QWidget* w = button->Widget();
        QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), changed, held,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    ButtonWindow* window;
    BView* main;
    BPictureButton* button;
};

TEST_F(PictureButtons, ShowsTheFramesPartOfTheOffPicture) {
    EXPECT_EQ(button->Widget()->size(), QSize(51, 51));
    EXPECT_EQ(button->Widget()->geometry().topLeft(), QPoint(20, 400));
    EXPECT_EQ(Shown(0, 0), kRed);
    EXPECT_EQ(Shown(50, 50), kRed); // the picture's green edge lies outside
    EXPECT_EQ(button->Value(), B_CONTROL_OFF);
    EXPECT_EQ(button->Behavior(), uint32(B_ONE_STATE_BUTTON));
}

TEST_F(PictureButtons, PressShowsOnReleaseOverPosts) {
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(button->Value(), B_CONTROL_ON);
    EXPECT_EQ(Shown(), kBlue);
    // Runs the loop before looking, so that a message posted too early, on the press, would be
    // caught here.
    ProcessEvents();
    EXPECT_TRUE(window->received.empty()); // nothing until released
    Mouse(QEvent::MouseButtonRelease, QPoint(12, 30));
    EXPECT_EQ(button->Value(), B_CONTROL_OFF);
    EXPECT_EQ(Shown(), kRed);
    ProcessEvents();
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
}

TEST_F(PictureButtons, ReleaseOutsidePostsNothing) {
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    // The button covers 0 to 50 in each direction, so x = 60 lies outside though y does not.
    Mouse(QEvent::MouseMove, QPoint(60, 10));
    EXPECT_EQ(Shown(), kRed); // dragged off: shows the off picture
    Mouse(QEvent::MouseButtonRelease, QPoint(60, 10));
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
    EXPECT_EQ(button->Value(), B_CONTROL_OFF);
}

TEST_F(PictureButtons, DraggedOffAndBackStillPosts) {
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    // A negative y is above the top edge. Leaving turns the value off, but the press is still
    // remembered, so coming back turns it on again.
    Mouse(QEvent::MouseMove, QPoint(10, -5));
    EXPECT_EQ(button->Value(), B_CONTROL_OFF);
    Mouse(QEvent::MouseMove, QPoint(50, 50)); // the frame's last pixel is inside
    EXPECT_EQ(Shown(), kBlue);
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 50));
    ProcessEvents();
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
}

TEST_F(PictureButtons, RealClickThroughTheWindowPosts) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    ProcessEvents();
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
}

TEST_F(PictureButtons, DisabledButtonIgnoresTheMouse) {
    button->SetEnabled(false);
    EXPECT_FALSE(button->IsEnabled());
    QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
    button->SetEnabled(true);
    QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    ProcessEvents();
    // A single code shows that the click made while disabled was dropped and not kept until the
    // button was enabled.
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
}

TEST_F(PictureButtons, SpaceOnTheFocusedButtonPosts) {
    button->MakeFocus(true);
    EXPECT_TRUE(button->IsFocus());
    QTest::keyClick(button->Widget(), Qt::Key_Space);
    ProcessEvents();
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
}

TEST_F(PictureButtons, MessageOfADeletedButtonStillArrives) {
    // The release posts the message, but ProcessEvents is not called until the button has been
    // removed and deleted, so the message is still waiting when its sender goes.
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(QEvent::MouseButtonRelease, QPoint(10, 10));
    main->RemoveChild(button); // as a change of skin does, before the message is handled
    delete button;
    ProcessEvents();
    // The message was posted to the window, which still handles it.
    EXPECT_EQ(window->received, std::vector<uint32>{'Add'});
    EXPECT_EQ(main->CountChildren(), 0);
}

} // namespace
