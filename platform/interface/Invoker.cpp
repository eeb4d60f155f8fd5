/*
 * Owns one message and posts it to the looper of the handler that DefaultTarget names.
 */
#include <Invoker.h>

#include <Handler.h>
#include <Looper.h>
#include <Message.h>

BInvoker::BInvoker(BMessage* message) : message(message) {}

BInvoker::~BInvoker() {
    delete message;
}

status_t BInvoker::SetMessage(BMessage* newMessage) {
    // Setting the message already held must not delete it, because the pointer stays in use.
    if (newMessage != message) delete message;
    message = newMessage;
    return B_OK;
}

uint32 BInvoker::Command() const {
    return message ? message->what : 0;
}

BHandler* BInvoker::Target() const {
    return DefaultTarget();
}

status_t BInvoker::Invoke(BMessage* given) {
    BMessage* toSend = given ? given : message;
    if (!toSend) return B_BAD_VALUE;
    BHandler* handler = Target();
    if (!handler || !handler->Looper()) return B_BAD_VALUE;
    return handler->Looper()->PostMessage(toSend, handler);
}
