// Drag and drop: files from a file manager arrive as B_SIMPLE_DATA with "refs"; a dragged
// message arrives as itself with its drop information, remote exactly when another process
// sent it; DragMessage hands over a copy of the message and takes the image. Drops are real Qt
// drop events on the window's widget.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "DragAndDrop.h"
#include "EventLoop.h"
#include <AppDefs.h>
#include <Bitmap.h>
#include <Message.h>
#include <View.h>
#include <Window.h>
#include <TestingHooks.h>

namespace {

// A window that takes dropped files and contacts, and keeps a copy of every message that
// reaches it.
class DropWindow : public BWindow {
public:
    DropWindow() : BWindow(BRect(40, 30, 339, 229), "Drops", B_TITLED_WINDOW, B_NOT_RESIZABLE) {
        AcceptDropped({B_SIMPLE_DATA, 'DAdd'});
    }
    void MessageReceived(BMessage* message) override { received.push_back(*message); }
    std::vector<BMessage> received;
};

class DragDrop : public ::testing::Test {
protected:
    void SetUp() override {
        window = new DropWindow();
        window->Show();
        ProcessEvents();
    }
    void TearDown() override {
        window->Quit();
        ProcessEvents();
    }

    // What a person's drag of the data into the window and drop at a point does; returns
    // whether the window took the drop. Qt hands a drop only to a widget that took the drag in.
    bool Drop(QMimeData* data, QPoint where = QPoint(20, 10)) {
        std::unique_ptr<QMimeData> owned(data);
        QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, owned.get(), Qt::LeftButton,
                              Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(window->Widget(), &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction | Qt::MoveAction, owned.get(),
                        Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(window->Widget(), &drop);
        ProcessEvents();
        return drop.isAccepted();
    }

    // Whether the window shows that it would take the data while it is dragged over it.
    bool Offered(QMimeData* data) {
        std::unique_ptr<QMimeData> owned(data);
        QDragEnterEvent event(QPoint(20, 10), Qt::CopyAction, owned.get(), Qt::LeftButton,
                              Qt::NoModifier);
        event.setAccepted(false);
        QApplication::sendEvent(window->Widget(), &event);
        return event.isAccepted();
    }

    static QMimeData* Files(const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }

    static BMessage Contacts() {
        BMessage message('DAdd');
        message.AddString("Name", "Ann");
        message.AddString("Name", "Bob");
        message.AddString("Tel", "555-1");
        return message;
    }

    DropWindow* window = nullptr;
};

TEST_F(DragDrop, LocalFilesArriveAsSimpleDataRefsInOrder) {
    EXPECT_TRUE(Drop(Files({QUrl::fromLocalFile("/tmp/b.person"), QUrl("https://example.org/x"),
                            QUrl::fromLocalFile("/tmp/a book.pbk")})));
    ASSERT_EQ(window->received.size(), 1u);
    const BMessage& message = window->received[0];
    EXPECT_EQ(message.what, uint32(B_SIMPLE_DATA));
    type_code type;
    int32 count = 0;
    ASSERT_EQ(message.GetInfo("refs", &type, &count), B_OK);
    EXPECT_EQ(count, 2); // the web address is no file of this machine
    entry_ref ref;
    ASSERT_EQ(message.FindRef("refs", 0, &ref), B_OK);
    EXPECT_EQ(ref.path, "/tmp/b.person");
    ASSERT_EQ(message.FindRef("refs", 1, &ref), B_OK);
    EXPECT_EQ(ref.path, "/tmp/a book.pbk");
    EXPECT_TRUE(message.WasDropped());
    EXPECT_TRUE(message.IsSourceRemote());
}

// A file manager escapes each byte of a name that is not UTF-8; the path is those bytes.
TEST_F(DragDrop, DroppedFileNamesKeepTheirBytes) {
    auto* data = new QMimeData;
    data->setData("text/uri-list", "# a comment\r\nfile:///tmp/caf%E9%20book.pbk\r\n"
                                   "file://localhost/tmp/100%25.pbk\r\nfile:///tmp/odd%zz\r\n");
    EXPECT_TRUE(Drop(data));
    ASSERT_EQ(window->received.size(), 1u);
    const BMessage& message = window->received[0];
    std::vector<std::string> paths;
    entry_ref ref;
    for (int32 i = 0; message.FindRef("refs", i, &ref) == B_OK; i++)
        paths.push_back(ref.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/tmp/caf\xE9 book.pbk", "/tmp/100%.pbk", "/tmp/odd%zz"}));
}

TEST_F(DragDrop, DataWithoutFilesOrMessageIsRefused) {
    auto* text = new QMimeData;
    text->setText("just words");
    EXPECT_FALSE(Offered(text));
    EXPECT_FALSE(Offered(Files({QUrl("https://example.org/x")})));
    auto* text2 = new QMimeData;
    text2->setText("just words");
    EXPECT_FALSE(Drop(text2));
    EXPECT_FALSE(Drop(Files({QUrl("https://example.org/x")})));
    EXPECT_TRUE(window->received.empty());
}

TEST_F(DragDrop, WindowOffersToTakeMessagesAndLocalFiles) {
    EXPECT_TRUE(Offered(dragdrop::EncodeMessage(Contacts(), BPoint(0, 0))));
    EXPECT_TRUE(Offered(Files({QUrl::fromLocalFile("/tmp/x")})));
}

TEST_F(DragDrop, MessageFromAnotherProcessArrivesRemoteWithItsFields) {
    int64 otherPid = int64(getpid()) + 1;
    EXPECT_TRUE(
        Drop(dragdrop::EncodeMessage(Contacts(), BPoint(12, -3), otherPid), QPoint(25, 40)));
    ASSERT_EQ(window->received.size(), 1u);
    const BMessage& message = window->received[0];
    EXPECT_EQ(message.what, uint32('DAdd'));
    const char* text = nullptr;
    ASSERT_EQ(message.FindString("Name", 1, &text), B_OK);
    EXPECT_STREQ(text, "Bob");
    ASSERT_EQ(message.FindString("Tel", 0, &text), B_OK);
    EXPECT_STREQ(text, "555-1");
    EXPECT_TRUE(message.WasDropped());
    EXPECT_TRUE(message.IsSourceRemote());
    BPoint offset;
    BPoint point = message.DropPoint(&offset);
    EXPECT_EQ(offset, BPoint(12, -3));
    QPoint screen = window->Widget()->mapToGlobal(QPoint(25, 40));
    EXPECT_EQ(point, BPoint(float(screen.x()), float(screen.y())));
}

TEST_F(DragDrop, FormatsForOtherProgramsTravelBesideAMessageThatStillWins) {
    QMimeData* data = dragdrop::EncodeMessage(Contacts(), BPoint(0, 0), -1,
                                              {{"text/vcard", "BEGIN:VCARD\r\nEND:VCARD\r\n"},
                                               {"text/uri-list", "file:///tmp/a.vcf\r\n"}});
    EXPECT_EQ(data->data("text/vcard").toStdString(), "BEGIN:VCARD\r\nEND:VCARD\r\n");
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl("file:///tmp/a.vcf")});
    EXPECT_TRUE(Drop(data));
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_EQ(window->received[0].what, uint32('DAdd'));
}

TEST_F(DragDrop, MessageFromThisProcessIsNotRemote) {
    EXPECT_TRUE(Drop(dragdrop::EncodeMessage(Contacts(), BPoint(1, 2))));
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_TRUE(window->received[0].WasDropped());
    EXPECT_FALSE(window->received[0].IsSourceRemote());
}

TEST_F(DragDrop, MessageWithoutSenderIdCountsAsRemote) {
    QMimeData* data = dragdrop::EncodeMessage(Contacts(), BPoint(0, 0));
    data->removeFormat(dragdrop::kSourceFormat);
    EXPECT_TRUE(Drop(data));
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_TRUE(window->received[0].IsSourceRemote());
}

TEST_F(DragDrop, MalformedMessageBytesPostNothing) {
    std::string flat = Contacts().Flatten();
    for (size_t cut : {size_t(0), size_t(3), flat.size() / 2, flat.size() - 1}) {
        auto* data = new QMimeData;
        data->setData(dragdrop::kMessageFormat, QByteArray(flat.data(), qsizetype(cut)));
        EXPECT_FALSE(Drop(data)) << "cut at " << cut;
    }
    EXPECT_TRUE(window->received.empty());
}

// A dropped message whose code the window does not take never reaches it, from this process
// or another; posted, the same message does.
TEST_F(DragDrop, DroppedMessageOfACodeTheWindowDoesNotTakeIsDiscarded) {
    for (int64 pid : {int64(-1), int64(getpid()) + 1}) {
        EXPECT_TRUE(Drop(dragdrop::EncodeMessage(BMessage('Dele'), BPoint(0, 0), pid)));
        EXPECT_TRUE(Drop(dragdrop::EncodeMessage(BMessage(B_QUIT_REQUESTED), BPoint(0, 0), pid)));
    }
    EXPECT_TRUE(window->received.empty());
    window->PostMessage('Dele');
    ProcessEvents();
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_EQ(window->received[0].what, uint32('Dele'));
}

// Messages posted to a window are handled there; a message sent without a drop has no drop
// information.
TEST_F(DragDrop, PostedMessageWasNotDropped) {
    BMessage message('DAdd');
    window->PostMessage(&message);
    ProcessEvents();
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_FALSE(window->received[0].WasDropped());
    EXPECT_FALSE(window->received[0].IsSourceRemote());
}

// ---- DragMessage ----

class DragSource : public DragDrop {
protected:
    void SetUp() override {
        DragDrop::SetUp();
        view = new BView(BRect(0, 0, 99, 99), "source", B_FOLLOW_NONE, B_WILL_DRAW);
        window->AddChild(view);
        SetDragRecorderForTesting(
            [this](const DragRecord& record) { drags.push_back(record); });
    }
    void TearDown() override {
        SetDragRecorderForTesting({});
        DragDrop::TearDown();
    }
    BView* view = nullptr;
    std::vector<DragRecord> drags;
};

TEST_F(DragSource, DragCarriesACopyOfTheMessageTheImageAndTheOffset) {
    BMessage message = Contacts();
    auto* image = new BBitmap(BRect(0, 0, 15, 7), B_RGBA32);
    view->DragMessage(&message, image, BPoint(15, 4));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].message.what, uint32('DAdd'));
    EXPECT_EQ(drags[0].message.Flatten(), message.Flatten());
    EXPECT_EQ(drags[0].offset, BPoint(15, 4));
    ASSERT_TRUE(drags[0].image);
    EXPECT_EQ(drags[0].image.get(), image); // taken over, not copied
    EXPECT_EQ(drags[0].image->PixelWidth(), 16);
    // The caller's message is its own still.
    message.AddString("Name", "Cy");
    EXPECT_NE(drags[0].message.Flatten(), message.Flatten());
}

TEST_F(DragSource, DragWithoutImageStillStarts) {
    BMessage message = Contacts();
    view->DragMessage(&message, nullptr, BPoint(0, 0));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_FALSE(drags[0].image);
}

TEST_F(DragSource, NoMessageStartsNoDrag) {
    view->DragMessage(nullptr, new BBitmap(BRect(0, 0, 3, 3), B_RGBA32), BPoint(0, 0));
    EXPECT_TRUE(drags.empty());
}

// The data a drag carries is what a drop decodes, field for field.
TEST(DragData, EncodedMessageDecodesToTheSameMessage) {
    BMessage message('DAdd');
    message.AddString("Name", "Zoë");
    message.AddString("Note", "");
    message.AddInt32("n", -7);
    std::unique_ptr<QMimeData> data(dragdrop::EncodeMessage(message, BPoint(3.5f, 2)));
    BMessage decoded;
    ASSERT_TRUE(dragdrop::DecodeDrop(data.get(), BPoint(100, 200), &decoded));
    EXPECT_EQ(decoded.Flatten(), message.Flatten());
    BPoint offset;
    EXPECT_EQ(decoded.DropPoint(&offset), BPoint(100, 200));
    EXPECT_EQ(offset, BPoint(3.5f, 2));
    EXPECT_FALSE(decoded.IsSourceRemote());
}

// ---- Waiting messages ----

class PlainLooper : public BLooper {
public:
    void MessageReceived(BMessage* message) override {
        handled.push_back(message->what);
        waitingAfter.push_back(IsMessageWaiting('refr'));
    }
    std::vector<uint32> handled;
    std::vector<bool> waitingAfter;
};

TEST(LooperWaiting, TellsWhetherAMessageOfTheCodeWaitsBehindTheOneInHand) {
    auto* looper = new PlainLooper;
    EXPECT_FALSE(looper->IsMessageWaiting('refr'));
    for (uint32 what : {uint32('refr'), uint32('indx'), uint32('refr'), uint32('indx')})
        looper->PostMessage(what);
    EXPECT_TRUE(looper->IsMessageWaiting('refr'));
    EXPECT_FALSE(looper->IsMessageWaiting('DAdd'));
    ProcessEvents();
    EXPECT_EQ(looper->handled.size(), 4u);
    EXPECT_EQ(looper->waitingAfter, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(looper->IsMessageWaiting('refr'));
    looper->Quit();
}

} // namespace
