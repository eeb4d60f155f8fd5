// A looper has its own queue of posted messages and handles them one at a time, in order of
// posting. Every looper runs on the GUI thread; posting is safe from any thread. While a looper
// is handling a message (including while it waits in an alert), the messages posted to it wait.
#pragma once

#include <memory>
#include <vector>

#include <Handler.h>
#include <SupportDefs.h>

class BMessage;
class LooperQueue;

class BLooper : public BHandler {
public:
    explicit BLooper(const char* name = nullptr);
    ~BLooper() override;

    // Posts a copy of the message; the caller keeps its own. Targets the looper itself unless
    // a handler of this looper is named.
    status_t PostMessage(uint32 what);
    status_t PostMessage(const BMessage* message, BHandler* target = nullptr);

    // True when a message with this code is waiting in the queue, behind the one in hand; lets
    // a handler leave work that a later message would redo to that message.
    bool IsMessageWaiting(uint32 what) const;

    // Hands one message to its target; B_QUIT_REQUESTED asks QuitRequested and quits on true.
    virtual void DispatchMessage(BMessage* message, BHandler* target);
    virtual bool QuitRequested();
    // Ends the looper and destroys it (at once, or when the message in hand is done).
    virtual void Quit();

    void AddHandler(BHandler* handler);
    void RemoveHandler(BHandler* handler);
    bool HasHandler(const BHandler* handler) const;

    // Loopers that exist now, oldest first (the application asks its windows before quitting).
    static const std::vector<BLooper*>& Loopers();

private:
    friend class LooperQueue;
    void HandleQueued();

    std::unique_ptr<LooperQueue> queue;
    std::vector<BHandler*> handlers;
    bool dispatching = false;
    bool quitPending = false;
};
