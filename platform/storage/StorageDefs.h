// Constants shared by the storage kit: the room a file type needs, and the two sizes of the
// icons that a file carries.
#pragma once

#include <SupportDefs.h>

enum : int32 {
    // Room that BNodeInfo::GetType needs in its buffer, the terminating NUL included.
    B_MIME_TYPE_LENGTH = 256,
};

// A file's icons: the value is the edge length in pixels.
enum icon_size { B_LARGE_ICON = 32, B_MINI_ICON = 16 };
