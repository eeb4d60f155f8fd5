// Loopers: own queues handled in order, posting from any thread, held messages while a looper
// waits in an alert, and quitting through QuitRequested.
#include <Alert.h>
#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "EventLoop.h"

namespace {

// Records the codes it handles; a handler hook can run code in the middle of a message.
class RecordingLooper : public BLooper {
public:
    // The log and the flag are borrowed pointers, so both must outlive the looper. The flag may be
    // left out when a test doesn't ask about destruction.
    explicit RecordingLooper(std::vector<uint32>* log, bool* destroyed = nullptr)
        : log(log), destroyed(destroyed) {}
    ~RecordingLooper() override {
        if (destroyed) *destroyed = true;
    }
    void MessageReceived(BMessage* message) override {
        log->push_back(message->what);
        // The code is logged before the hook runs, so whatever the hook sets off lands in the log
        // after it.
        if (during) during(message);
    }
    bool QuitRequested() override { return allowQuit; }

    std::vector<uint32>* log;
    bool* destroyed;
    bool allowQuit = true;
    std::function<void(BMessage*)> during;
};

class Looper : public testing::Test {
protected:
    // A responder captures a test's locals by reference, so it is removed before another test
    // could call it with those locals gone.
    void TearDown() override { BAlert::SetResponder({}); }
    std::vector<uint32> log;
};

} // namespace

TEST_F(Looper, HandlesPostedMessagesInOrderAndNeverSynchronously) {
    auto* looper = new RecordingLooper(&log);
    looper->PostMessage(1);
    looper->PostMessage(2);
    BMessage three(3);
    looper->PostMessage(&three);
    EXPECT_TRUE(log.empty());
    ProcessEvents();
    EXPECT_EQ(log, (std::vector<uint32>{1, 2, 3}));
    looper->Quit();
}

TEST_F(Looper, PostingFromOtherThreadsIsSafe) {
    auto* looper = new RecordingLooper(&log);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
        threads.emplace_back([looper] {
            for (int i = 0; i < 250; i++)
                looper->PostMessage(7);
        });
    // Joining first puts all 4 x 250 = 1000 posts ahead of the drain, which makes the exact count
    // below fair to expect.
    for (auto& t : threads)
        t.join();
    ProcessEvents();
    EXPECT_EQ(log.size(), 1000u);
    looper->Quit();
}

TEST_F(Looper, MessagesWaitWhileTheLooperIsInAnAlert) {
    std::vector<uint32> otherLog;
    auto* looper = new RecordingLooper(&log);
    auto* other = new RecordingLooper(&otherLog);
    std::vector<uint32> seenDuringAlert;
    BAlert::SetResponder([&](const AlertRecord&) {
        // A person takes a while: meanwhile both loopers get mail.
        looper->PostMessage(2);
        other->PostMessage(20);
        // This runs inside the handler of message 1. The nested pass delivers 20 to the other
        // looper but must hold back 2.
        ProcessEvents();
        // A copy is needed, because the log itself grows to {1, 2} once the alert has closed.
        seenDuringAlert = log;
        EXPECT_EQ(otherLog, std::vector<uint32>{20}); // other loopers keep working
        return 0;
    });
    looper->during = [](BMessage* m) {
        // The hook runs for message 2 as well. Without this test on the code, 2 would open another
        // alert, whose responder posts 2 again, without end.
        if (m->what == 1) (new BAlert("", "question", "Ok"))->Go();
    };
    looper->PostMessage(1);
    ProcessEvents();
    EXPECT_EQ(seenDuringAlert, std::vector<uint32>{1});
    EXPECT_EQ(log, (std::vector<uint32>{1, 2}));
    looper->Quit();
    other->Quit();
}

TEST_F(Looper, QuitRequestedDecidesWhetherTheLooperEnds) {
    bool destroyed = false;
    auto* looper = new RecordingLooper(&log, &destroyed);
    looper->allowQuit = false;
    looper->PostMessage(B_QUIT_REQUESTED);
    ProcessEvents();
    EXPECT_FALSE(destroyed);
    looper->allowQuit = true;
    looper->PostMessage(B_QUIT_REQUESTED);
    looper->PostMessage(5); // never handled: the looper is gone
    ProcessEvents();
    EXPECT_TRUE(destroyed);
    // Neither the two quit requests nor the 5 came to MessageReceived, which would have logged
    // them.
    EXPECT_TRUE(log.empty());
}

TEST_F(Looper, QuitWhileHandlingAMessageWaitsUntilItIsDone) {
    bool destroyed = false;
    auto* looper = new RecordingLooper(&log, &destroyed);
    // This function is a member of the looper it quits, so destroying the looper at once would
    // destroy the function while it runs.
    looper->during = [&](BMessage*) {
        looper->Quit();
        EXPECT_FALSE(destroyed);
    };
    looper->PostMessage(1);
    looper->PostMessage(2);
    ProcessEvents();
    EXPECT_TRUE(destroyed);
    // Message 2 was queued before Quit was called and is still dropped.
    EXPECT_EQ(log, std::vector<uint32>{1});
}
