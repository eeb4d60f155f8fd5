// Limits and constants shared by the storage kit: name and path lengths, and the two sizes of
// the icons that a file carries.
#pragma once

#include <SupportDefs.h>

enum : int32 {
    B_FILE_NAME_LENGTH = 256,
    B_PATH_NAME_LENGTH = 1024,
    // Room that BNodeInfo::GetType needs in its buffer, the terminating NUL included.
    B_MIME_TYPE_LENGTH = 256,
};

// A file's icons: the value is the edge length in pixels.
enum icon_size { B_LARGE_ICON = 32, B_MINI_ICON = 16 };
