#include "LooperQueue.h"

#include <QCoreApplication>

#include <Looper.h>
#include <Message.h>

namespace {
const QEvent::Type kWakeEvent = QEvent::Type(QEvent::User + 1);
}

LooperQueue::~LooperQueue() {
    for (Entry& e : entries)
        delete e.message;
}

void LooperQueue::Push(BMessage* message, BHandler* target) {
    QEvent* wake;
    {
        // The wake event is made under the lock that event() takes before reading it: Qt hands
        // posted events between threads under locks of its own that ThreadSanitizer cannot see.
        std::lock_guard lock(mutex);
        entries.push_back({message, target});
        wake = new QEvent(kWakeEvent);
    }
    QCoreApplication::postEvent(this, wake);
}

bool LooperQueue::Pop(BMessage*& message, BHandler*& target) {
    std::lock_guard lock(mutex);
    if (entries.empty()) return false;
    message = entries.front().message;
    target = entries.front().target;
    entries.pop_front();
    return true;
}

bool LooperQueue::Holds(uint32 what) {
    std::lock_guard lock(mutex);
    for (const Entry& e : entries)
        if (e.message->what == what) return true;
    return false;
}

bool LooperQueue::event(QEvent* event) {
    { std::lock_guard lock(mutex); } // see Push
    if (event->type() != kWakeEvent) return QObject::event(event);
    owner->HandleQueued();
    return true;
}
