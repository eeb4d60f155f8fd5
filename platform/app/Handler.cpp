/*
 * Takes a handler off its looper's list when it is destroyed.
 */
#include <Handler.h>
#include <Looper.h>

BHandler::BHandler(const char* name) : name(name ? name : "") {}

BHandler::~BHandler() {
    // A looper is its own looper, and its BLooper part is already gone here.
    if (looper && looper != this) looper->RemoveHandler(this);
}

void BHandler::MessageReceived(BMessage*) {}
