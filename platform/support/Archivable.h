// Objects that can be archived into a message and brought back from it. An archive is a
// BMessage whose string field "class" names the object's class; instantiate_object turns such
// a message back into a new object of that class.
#pragma once

#include <SupportDefs.h>

class BMessage;

class BArchivable {
public:
    virtual ~BArchivable() = default;
    // Adds the object's "class" field and its state to `archive`.
    virtual status_t Archive(BMessage* archive, bool deep = true) const = 0;
};

// A new object from an archive, owned by the caller; nullptr when the message has no "class",
// names a class that has no archive here (only "BBitmap" has), or is malformed.
BArchivable* instantiate_object(BMessage* archive);
