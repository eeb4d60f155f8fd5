#include <OS.h>

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Holds a spawned thread before its function until resume_thread opens it.
class Gate {
public:
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_one();
    }
    void WaitOpen() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

struct KernelThread {
    QThread* thread = nullptr; // a QThread, so that Qt objects used on it have an event dispatcher
    std::shared_ptr<Gate> gate;
    std::shared_ptr<std::atomic<bool>> done;
    std::shared_ptr<std::atomic<int32>> result;
    bool resumed = false;
    bool waitedFor = false; // the waiter reaps it, not a later spawn_thread
};

// Every thread not yet reaped, never destroyed: a thread may outlive the application (one still
// waiting in an alert at exit) and stays reachable rather than leaked.
std::mutex registryMutex;
auto& registry = *new std::map<thread_id, KernelThread>;
thread_id lastId = 0;

void lowerToIdle() {
    sched_param param{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0) return;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); // Linux: nice of this thread alone
}

// Finished threads are deleted by a later spawn_thread, on the thread that created them.
void reapFinished() {
    for (auto it = registry.begin(); it != registry.end();) {
        if (it->second.done->load() && !it->second.waitedFor) {
            it->second.thread->wait();
            delete it->second.thread;
            it = registry.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

thread_id spawn_thread(thread_func func, const char* name, int32 priority, void* data) {
    if (!func) return B_BAD_VALUE;
    auto gate = std::make_shared<Gate>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::atomic<int32>>(B_OK);
    bool idle = priority < B_NORMAL_PRIORITY;
    QThread* thread = QThread::create([func, data, gate, done, result, idle] {
        if (idle) lowerToIdle();
        gate->WaitOpen();
        result->store(func(data));
        done->store(true);
    });
    if (name && *name) thread->setObjectName(QString::fromUtf8(name));

    std::lock_guard lock(registryMutex);
    reapFinished();
    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        delete thread;
        return B_NO_MEMORY;
    }
    thread_id id = ++lastId;
    registry[id] = KernelThread{thread, gate, done, result};
    return id;
}

status_t resume_thread(thread_id id) {
    std::lock_guard lock(registryMutex);
    auto it = registry.find(id);
    if (it == registry.end() || it->second.resumed) return B_BAD_THREAD_ID;
    it->second.resumed = true;
    it->second.gate->Open();
    return B_OK;
}

status_t wait_for_thread(thread_id id, status_t* result) {
    QThread* thread = nullptr;
    std::shared_ptr<std::atomic<int32>> returned;
    {
        std::lock_guard lock(registryMutex);
        auto it = registry.find(id);
        if (it == registry.end() || !it->second.resumed || it->second.waitedFor)
            return B_BAD_THREAD_ID;
        it->second.waitedFor = true;
        thread = it->second.thread;
        returned = it->second.result;
    }
    thread->wait();
    {
        std::lock_guard lock(registryMutex);
        registry.erase(id);
    }
    delete thread;
    if (result) *result = returned->load();
    return B_OK;
}
