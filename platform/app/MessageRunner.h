// Posts a copy of a message to a looper again and again, every interval microseconds, count
// times (-1: until the runner is destroyed). Destroying the runner stops it. The timer runs on
// the GUI thread; the looper handles the messages in its turn, like any other posted message.
#pragma once

#include <SupportDefs.h>

class BLooper;
class BMessage;

class BMessageRunner {
public:
    BMessageRunner(BLooper* target, const BMessage* message, bigtime_t interval, int32 count = -1);
    ~BMessageRunner();
    BMessageRunner(const BMessageRunner&) = delete;
    BMessageRunner& operator=(const BMessageRunner&) = delete;

private:
    class Timer;
    Timer* timer;
};
