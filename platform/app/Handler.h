// Something that handles messages: a looper, or a view inside a window's looper.
#pragma once

#include <string>

class BLooper;
class BMessage;

class BHandler {
public:
    explicit BHandler(const char* name = nullptr);
    virtual ~BHandler();
    BHandler(const BHandler&) = delete;
    BHandler& operator=(const BHandler&) = delete;

    // Called for each message dispatched to this handler. The base ignores the message.
    virtual void MessageReceived(BMessage* message);

    BLooper* Looper() const { return looper; }
    const char* Name() const { return name.c_str(); }

private:
    friend class BLooper;
    BLooper* looper = nullptr;
    std::string name;
};
