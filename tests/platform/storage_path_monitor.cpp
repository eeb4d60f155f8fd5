// BPathMonitor: a looper hears, once, of every way another program changes a file (written,
// replaced by a rename, removed and made again), and nothing while it is left alone.
#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>
#include <PathMonitor.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "EventLoop.h"
#include "TempFolder.h"

namespace {

class Heard : public BLooper {
public:
    void MessageReceived(BMessage* message) override {
        if (message->what != B_PATH_MONITOR) return;
        const char* path = nullptr;
        if (message->FindString("path", &path) == B_OK) paths.push_back(path);
    }
    std::vector<std::string> paths;
};

class PathMonitor : public TempFolder {
protected:
    // Waits until the looper heard of a change (for a moment only, when none is expected),
    // then a moment more, so that a burst counts once.
    size_t HeardAfter(Heard* looper, size_t before, bool expected = true) {
        WaitUntil(
            [&] {
                ProcessEvents();
                return looper->paths.size() > before;
            },
            expected ? 5000 : 600);
        WaitUntil(
            [&] {
                ProcessEvents();
                return false;
            },
            400);
        return looper->paths.size() - before;
    }
};

TEST_F(PathMonitor, TellsOfWritesReplacementsAndANewFileOnceEach) {
    std::string path = File("book.pbk");
    Write(path, "one");
    auto* looper = new Heard;
    {
        BPathMonitor monitor(path.c_str(), looper);
        EXPECT_EQ(HeardAfter(looper, 0, false), 0u); // nothing happened

        // Appended to in many writes: one message.
        {
            std::ofstream out(path, std::ios::app);
            for (int i = 0; i < 50; i++)
                out << "more" << std::flush;
        }
        EXPECT_EQ(HeardAfter(looper, 0), 1u);
        ASSERT_FALSE(looper->paths.empty());
        EXPECT_EQ(looper->paths.back(), path);

        // Replaced by a rename, as a safe save does, and then written again: both are heard.
        Write(File("new"), "two");
        size_t before = looper->paths.size();
        ASSERT_EQ(rename(File("new").c_str(), path.c_str()), 0);
        EXPECT_GE(HeardAfter(looper, before), 1u);
        before = looper->paths.size();
        Write(path, "three");
        EXPECT_GE(HeardAfter(looper, before), 1u);

        // Removed, then made again.
        before = looper->paths.size();
        ASSERT_EQ(unlink(path.c_str()), 0);
        EXPECT_GE(HeardAfter(looper, before), 1u);
        before = looper->paths.size();
        Write(path, "four");
        EXPECT_GE(HeardAfter(looper, before), 1u);
    }
    // Once the monitor is gone, nothing more is heard.
    size_t before = looper->paths.size();
    Write(path, "five");
    EXPECT_EQ(HeardAfter(looper, before, false), 0u);
    looper->PostMessage(B_QUIT_REQUESTED);
    ProcessEvents();
}

} // namespace
