// Message codes that the platform itself sends or understands.
#pragma once

#include <SupportDefs.h>

enum : uint32 {
    B_QUIT_REQUESTED = 0x5f515251, // '_QRQ'
    B_REFS_RECEIVED = 0x5f524546,  // '_REF'
    B_SIMPLE_DATA = 0x44415441,    // 'DATA'
    B_SAVE_REQUESTED = 0x53415645, // 'SAVE'
    B_PATH_MONITOR = 0x5f504d4e,   // '_PMN' a watched file may have changed (PathMonitor.h)
};
