// Something that sends a message when used: Invoke posts a copy of its message to its target,
// which the kind of invoker decides (for controls and menu items, the window that holds them).
#pragma once

#include <SupportDefs.h>

class BHandler;
class BMessage;

class BInvoker {
public:
    BInvoker() = default;
    explicit BInvoker(BMessage* message);
    virtual ~BInvoker();
    BInvoker(const BInvoker&) = delete;
    BInvoker& operator=(const BInvoker&) = delete;

    // Takes ownership of the message (nullptr: nothing is sent).
    virtual status_t SetMessage(BMessage* message);
    BMessage* Message() const { return message; }
    uint32 Command() const;
    BHandler* Target() const;

    // Posts a copy of the given message, or of the invoker's own, to the target.
    virtual status_t Invoke(BMessage* message = nullptr);

protected:
    virtual BHandler* DefaultTarget() const { return nullptr; }

private:
    BMessage* message = nullptr;
};
