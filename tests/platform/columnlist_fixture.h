// Shared by the column list tests: the program's list (frame, flags, columns) in a shown window,
// rows that log every DrawItemColumn call, and mouse and key input sent to the real widgets.
#pragma once

#include <CLVColumn.h>
#include <CLVContainerView.h>
#include <CLVListItem.h>
#include <ColumnListView.h>
#include <Message.h>
#include <Window.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "ContactColumns.h"
#include "EventLoop.h"

struct DrawCall {
    int row;
    int32 column;
    BRect frame;
    bool complete;
    bool selected;
};

// Draws itself grey when selected, white otherwise, and logs each column it is asked for.
class LoggingRow : public CLVListItem {
public:
    LoggingRow(int id, std::vector<DrawCall>* log, float minHeight = 20, bool* destroyed = nullptr)
        : CLVListItem(0, false, false, minHeight), id(id), log(log), destroyed(destroyed) {}
    ~LoggingRow() override {
        if (destroyed) *destroyed = true;
    }
    void DrawItemColumn(BView* owner, BRect frame, int32 column, bool complete) override {
        if (log) log->push_back({id, column, frame, complete, IsSelected()});
        owner->SetHighColor(IsSelected() ? rgb_color{178, 178, 178, 255}
                                         : rgb_color{255, 255, 255, 255});
        owner->FillRect(frame);
    }

    int id;
    std::vector<DrawCall>* log;
    bool* destroyed;
};

// Keeps the code and "index" of every message it receives.
class RecordingWindow : public BWindow {
public:
    RecordingWindow()
        : BWindow(BRect(100, 100, 550, 560), "list", B_TITLED_WINDOW,
                  B_NOT_RESIZABLE | B_NOT_ZOOMABLE) {}
    void MessageReceived(BMessage* message) override {
        int32 index = -2;
        message->FindInt32("index", &index);
        received.push_back({message->what, index});
    }
    std::vector<std::pair<uint32, int32>> received;
};

// A list that records the calls of its drag hook.
class DragList : public ColumnListView {
public:
    using ColumnListView::ColumnListView;
    bool InitiateDrag(BPoint point, int32 index, bool wasSelected) override {
        drags.push_back({point, index, wasSelected});
        return startsDrag;
    }
    struct Drag {
        BPoint point;
        int32 index;
        bool wasSelected;
    };
    std::vector<Drag> drags;
    bool startsDrag = true;
};

inline constexpr uint32 kDial = 0x4469616c; // 'Dial'

class ColumnListFixture : public testing::Test {
protected:
    // The program's set-up: frame, flags, selection mode, border, font and columns.
    void SetUp() override { Build(BRect(10, 30, 425, 380), B_MULTIPLE_SELECTION_LIST); }
    void TearDown() override {
        window->Quit();
        ProcessEvents();
    }

    void Build(BRect frame, list_view_type type) {
        window = new RecordingWindow;
        list = new DragList(frame, &container, "List", B_FOLLOW_ALL,
                            B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, type, false, false, true,
                            false, B_PLAIN_BORDER, be_plain_font);
        list->SetInvocationMessage(new BMessage(kDial));
        AddContactColumns(list);
        window->AddChild(container);
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
    }

    // Rebuilds the list with another frame or selection mode.
    void Rebuild(BRect frame, list_view_type type) {
        window->Quit();
        ProcessEvents();
        Build(frame, type);
    }

    void AddRows(int count, std::vector<DrawCall>* log = nullptr) {
        for (int i = 0; i < count; i++)
            list->AddItem(new LoggingRow(i, log));
    }

    QAbstractScrollArea* Area() const { return static_cast<QAbstractScrollArea*>(list->Widget()); }
    QWidget* Rows() const { return Area()->viewport(); }

    // The middle of a row, in the coordinates of the widget that shows the rows.
    QPoint RowPoint(int32 index) const {
        BRect frame = list->ItemFrame(index);
        QPoint inList(int(frame.left + 100), int((frame.top + frame.bottom) / 2));
        return inList - Rows()->pos();
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr) {
        if (!target) target = Rows();
        Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                          modifiers);
        QApplication::sendEvent(target, &event);
    }
    void Click(int32 index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, RowPoint(index), Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, RowPoint(index), Qt::NoButton, modifiers);
    }
    void DoubleClick(int32 index) {
        Click(index);
        Mouse(QEvent::MouseButtonDblClick, RowPoint(index), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, RowPoint(index), Qt::NoButton);
    }
    void Key(Qt::Key key) { QTest::keyClick(list->Widget(), key); }

    std::vector<int32> Selection() const {
        std::vector<int32> selected;
        for (int32 i = 0; list->CurrentSelection(i) >= 0; i++)
            selected.push_back(list->CurrentSelection(i));
        return selected;
    }

    // One full repaint of the container, as the screen would get it.
    QImage Render() const {
        QWidget* widget = container->Widget();
        QImage image(widget->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        widget->render(&image);
        return image;
    }

    RecordingWindow* window = nullptr;
    DragList* list = nullptr;
    CLVContainerView* container = nullptr;
};
