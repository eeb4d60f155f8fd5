// spawn_thread / resume_thread: a real thread that waits for its resume, runs once with its
// argument, at the lowest priority when asked for 0, and never holds up the thread that started it.
#include <OS.h>

#include <QAbstractEventDispatcher>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <set>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "EventLoop.h"

namespace {

using namespace std::chrono_literals;

// What a spawned thread saw of itself.
struct Probe {
    std::atomic<bool> ran{false};
    std::atomic<bool> release{true};   // the thread returns only once the test lets it
    std::atomic<bool> finished{false}; // the thread's last touch of the probe
    pid_t tid = 0;
    int policy = -1;
    int nice = 0;
    bool hasEventDispatcher = false;
};

int32 probe(void* data) {
    auto* p = static_cast<Probe*>(data);
    p->tid = gettid();
    p->policy = sched_getscheduler(0);
    p->nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    p->hasEventDispatcher = QAbstractEventDispatcher::instance() != nullptr;
    p->ran.store(true);
    while (!p->release.load())
        std::this_thread::sleep_for(1ms);
    p->finished.store(true);
    return 7;
}

bool waitFor(const std::atomic<bool>& flag) {
    return WaitUntil([&] { return flag.load(); });
}

} // namespace

TEST(KernelThread, RunsOnlyOnceResumed) {
    Probe p;
    thread_id id = spawn_thread(probe, "", 0, &p);
    ASSERT_GT(id, 0);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(p.ran.load()) << "ran before resume_thread";
    EXPECT_EQ(resume_thread(id), B_OK);
    ASSERT_TRUE(waitFor(p.finished));
    EXPECT_NE(p.tid, gettid()) << "ran on the caller's thread";
}

TEST(KernelThread, ResumeDoesNotWaitForTheThread) {
    Probe p;
    p.release = false;
    thread_id id = spawn_thread(probe, "", B_NORMAL_PRIORITY, &p);
    ASSERT_GT(id, 0);
    ASSERT_EQ(resume_thread(id), B_OK); // returns while the thread still runs
    ASSERT_TRUE(waitFor(p.ran));
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(p.finished.load());
    p.release = true;
    ASSERT_TRUE(waitFor(p.finished));
}

struct PriorityCase {
    int32 priority;
    bool idle;
};

class KernelThreadPriority : public testing::TestWithParam<PriorityCase> {};

TEST_P(KernelThreadPriority, ZeroIsTheLowestTheSystemOffersAndNormalIsUntouched) {
    Probe p;
    thread_id id = spawn_thread(probe, "", GetParam().priority, &p);
    ASSERT_GT(id, 0);
    ASSERT_EQ(resume_thread(id), B_OK);
    ASSERT_TRUE(waitFor(p.finished));
    if (GetParam().idle) {
        EXPECT_TRUE(p.policy == SCHED_IDLE || p.nice == 19)
            << "policy " << p.policy << ", nice " << p.nice;
    } else {
        EXPECT_EQ(p.policy, SCHED_OTHER);
        EXPECT_EQ(p.nice, getpriority(PRIO_PROCESS, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Priorities, KernelThreadPriority,
                         testing::Values(PriorityCase{0, true},
                                         PriorityCase{B_NORMAL_PRIORITY, false}));

TEST(KernelThread, QtObjectsOnTheThreadHaveAnEventDispatcher) {
    // QSerialPort needs one for its write notifier.
    Probe p;
    thread_id id = spawn_thread(probe, "dialer", 0, &p);
    ASSERT_EQ(resume_thread(id), B_OK);
    ASSERT_TRUE(waitFor(p.finished));
    EXPECT_TRUE(p.hasEventDispatcher);
}

TEST(KernelThread, ManyThreadsEachRunOnceWithItsOwnArgument) {
    constexpr int kThreads = 24;
    Probe probes[kThreads];
    std::set<thread_id> ids;
    for (auto& p : probes) {
        thread_id id = spawn_thread(probe, "", 0, &p);
        ASSERT_GT(id, 0);
        ids.insert(id);
        ASSERT_EQ(resume_thread(id), B_OK);
    }
    EXPECT_EQ(ids.size(), size_t(kThreads));
    std::set<pid_t> tids;
    for (auto& p : probes) {
        ASSERT_TRUE(waitFor(p.finished));
        tids.insert(p.tid);
    }
    EXPECT_EQ(tids.size(), size_t(kThreads)) << "two arguments reached one thread";
}

TEST(KernelThread, ResumeOfAnUnknownOrAlreadyResumedThreadIsAnError) {
    EXPECT_EQ(resume_thread(-1), B_BAD_THREAD_ID);
    EXPECT_EQ(resume_thread(1 << 30), B_BAD_THREAD_ID);
    Probe p;
    thread_id id = spawn_thread(probe, "", 0, &p);
    ASSERT_EQ(resume_thread(id), B_OK);
    EXPECT_EQ(resume_thread(id), B_BAD_THREAD_ID);
    ASSERT_TRUE(waitFor(p.finished));
    EXPECT_EQ(spawn_thread(nullptr, "", 0, nullptr), B_BAD_VALUE);
}

// A waiter gets what the thread's function returned, once it has; only a resumed thread is
// waited for, and only by one waiter.
TEST(KernelThread, WaitForThreadGivesWhatTheFunctionReturned) {
    static std::atomic<bool> finished{false};
    finished = false;
    auto func = [](void*) -> int32 {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
        return 7;
    };
    thread_id id = spawn_thread(func, "waited", B_NORMAL_PRIORITY, nullptr);
    ASSERT_GT(id, 0);
    status_t result = B_ERROR;
    EXPECT_EQ(wait_for_thread(id, &result), B_BAD_THREAD_ID); // not resumed yet
    ASSERT_EQ(resume_thread(id), B_OK);
    ASSERT_EQ(wait_for_thread(id, &result), B_OK);
    EXPECT_TRUE(finished);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(wait_for_thread(id, &result), B_BAD_THREAD_ID); // gone once waited for
    EXPECT_EQ(wait_for_thread(-5, &result), B_BAD_THREAD_ID);
}
