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
    {
        std::lock_guard lock(mutex);
        entries.push_back({message, target});
    }
    Wake();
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

void LooperQueue::Wake() {
    QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
}

bool LooperQueue::event(QEvent* event) {
    if (event->type() != kWakeEvent) return QObject::event(event);
    owner->HandleQueued();
    return true;
}
