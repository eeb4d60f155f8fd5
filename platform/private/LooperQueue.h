// Private to BLooper: the thread-safe queue of one looper, woken through Qt's posted events.
#pragma once

#include <QEvent>
#include <QObject>
#include <deque>
#include <mutex>

#include <SupportDefs.h>

class BHandler;
class BLooper;
class BMessage;

class LooperQueue : public QObject {
public:
    explicit LooperQueue(BLooper* owner) : owner(owner) {}
    ~LooperQueue() override;

    void Push(BMessage* message, BHandler* target);
    // Takes the oldest message, or returns false when the queue is empty.
    bool Pop(BMessage*& message, BHandler*& target);
    // True when a waiting message has this code.
    bool Holds(uint32 what);

protected:
    bool event(QEvent* event) override;

private:
    struct Entry {
        BMessage* message;
        BHandler* target;
    };
    BLooper* owner;
    std::mutex mutex;
    std::deque<Entry> entries;
};
