/*
 * Posted messages are copied into the looper's queue with their target, and HandleQueued takes
 * them out and passes them to DispatchMessage. The dispatching flag marks a message in hand; while
 * it is set, Quit leaves a mark in quitPending instead of deleting a looper still in use. The list
 * of loopers is shared by the whole process and is changed by the constructor and destructor.
 */
#include <Looper.h>

#include <algorithm>

#include "LooperQueue.h"
#include <AppDefs.h>
#include <Message.h>

namespace {
std::vector<BLooper*>& allLoopers() {
    static std::vector<BLooper*> loopers;
    return loopers;
}
} // namespace

BLooper::BLooper(const char* name) : BHandler(name), queue(std::make_unique<LooperQueue>(this)) {
    BHandler::looper = this;
    allLoopers().push_back(this);
}

BLooper::~BLooper() {
    auto& loopers = allLoopers();
    loopers.erase(std::remove(loopers.begin(), loopers.end(), this), loopers.end());
    // Handlers may outlive the looper; clearing the pointer keeps their destructors from calling
    // into it.
    for (BHandler* h : handlers)
        h->looper = nullptr;
}

const std::vector<BLooper*>& BLooper::Loopers() {
    return allLoopers();
}

status_t BLooper::PostMessage(uint32 what) {
    BMessage message(what);
    return PostMessage(&message);
}

status_t BLooper::PostMessage(const BMessage* message, BHandler* target) {
    if (!message) return B_BAD_VALUE;
    // A handler that belongs to no looper, or to another one, is refused before anything is
    // copied.
    if (target && target != this && target->Looper() != this) return B_BAD_VALUE;
    queue->Push(new BMessage(*message), target ? target : this);
    return B_OK;
}

bool BLooper::IsMessageWaiting(uint32 what) const {
    return queue->Holds(what);
}

void BLooper::HandleQueued() {
    // A message arriving while one is in hand (an alert's nested event loop) waits its turn.
    if (dispatching) return;
    BMessage* message;
    BHandler* target;
    while (!quitPending && queue->Pop(message, target)) {
        std::unique_ptr<BMessage> owned(message);
        // The target may have been destroyed since posting, so its address is only compared with
        // the list, never followed.
        if (target != this && !HasHandler(target)) continue; // the view is gone
        dispatching = true;
        DispatchMessage(message, target);
        dispatching = false;
    }
    // Nothing may touch the looper after this line.
    if (quitPending) delete this;
}

void BLooper::DispatchMessage(BMessage* message, BHandler* target) {
    // A dropped message is data from whoever dropped it, never a request to quit.
    if (message->what == B_QUIT_REQUESTED && target == this && !message->WasDropped()) {
        if (QuitRequested()) Quit();
        return;
    }
    target->MessageReceived(message);
}

bool BLooper::QuitRequested() {
    return true;
}

void BLooper::Quit() {
    // DispatchMessage still runs on this object, so HandleQueued does the deleting once it
    // returns.
    if (dispatching)
        quitPending = true;
    else
        delete this;
}

void BLooper::AddHandler(BHandler* handler) {
    if (!handler || HasHandler(handler)) return;
    handler->looper = this;
    handlers.push_back(handler);
}

void BLooper::RemoveHandler(BHandler* handler) {
    auto it = std::find(handlers.begin(), handlers.end(), handler);
    if (it == handlers.end()) return;
    handler->looper = nullptr;
    handlers.erase(it);
}

bool BLooper::HasHandler(const BHandler* handler) const {
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}
