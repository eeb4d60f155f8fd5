// The application's end on a signal (SIGTERM, SIGINT, SIGHUP reach QuitOnSignal on the GUI
// thread), and BMessageRunner, which posts a message again and again.
#include <AppDefs.h>
#include <Application.h>
#include <Looper.h>
#include <Message.h>
#include <MessageRunner.h>

#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "EventLoop.h"

namespace {

class SignalApp : public BApplication {
public:
    SignalApp() : BApplication("application/x-vnd.test-signals") {}
    void QuitOnSignal(int signal) override {
        received.push_back(signal);
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
    }
    std::vector<int> received;
    bool onGuiThread = true;
};

class Counting : public BLooper {
public:
    explicit Counting(int* count) : count(count) {}
    void MessageReceived(BMessage* message) override {
        if (message->what == 'tick') ++*count;
    }
    int* count;
};

} // namespace

TEST(ApplicationSignals, EndingSignalsReachQuitOnSignalOnTheGuiThreadAndNothingElse) {
    std::vector<int> seen;
    {
        SignalApp app;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            ASSERT_EQ(raise(signal), 0); // the process lives on: the program decides
            EXPECT_TRUE(WaitUntil([&] {
                ProcessEvents();
                return app.received.size() == seen.size() + 1;
            }));
            seen.push_back(signal);
        }
        EXPECT_EQ(app.received, seen);
        EXPECT_TRUE(app.onGuiThread);
    }
    // Without an application the signals have their usual meaning again.
    struct sigaction now {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(MessageRunner, PostsCountTimesAndStopsWhenDestroyed) {
    int counted = 0;
    auto* looper = new Counting(&counted);
    BMessage tick('tick');
    {
        BMessageRunner twice(looper, &tick, 1000, 2);
        EXPECT_TRUE(WaitUntil([&] {
            ProcessEvents();
            return counted == 2;
        }));
        // However long it runs on, the count was two.
        EXPECT_FALSE(WaitUntil(
            [&] {
                ProcessEvents();
                return counted > 2;
            },
            50));
    }
    counted = 0;
    auto endless = std::make_unique<BMessageRunner>(looper, &tick, 1000);
    EXPECT_TRUE(WaitUntil([&] {
        ProcessEvents();
        return counted >= 3;
    }));
    endless.reset();
    ProcessEvents();
    int atEnd = counted;
    EXPECT_FALSE(WaitUntil(
        [&] {
            ProcessEvents();
            return counted > atEnd;
        },
        50));
    looper->PostMessage(B_QUIT_REQUESTED);
    ProcessEvents();
}
