// Basic types, result codes and type codes of the desktop interface, as plain C++ types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

using int8 = int8_t;
using uint8 = uint8_t;
using int16 = int16_t;
using uint16 = uint16_t;
using int32 = int32_t;
using uint32 = uint32_t;
using int64 = int64_t;
using uint64 = uint64_t;
using status_t = int32;
using type_code = uint32;
using thread_id = int32;
using bigtime_t = int64;

// Result codes. Errors are negative; B_OK is 0.
enum : status_t {
    B_OK = 0,
    B_ERROR = -1,
    B_NO_MEMORY = -2147483647 - 1,
    B_BAD_VALUE = B_NO_MEMORY + 5,
    B_NAME_NOT_FOUND = B_NO_MEMORY + 11,
    B_BAD_TYPE = B_NO_MEMORY + 12,
    B_BAD_INDEX = B_NO_MEMORY + 13,
    B_NO_INIT = B_NO_MEMORY + 14,
    B_ENTRY_NOT_FOUND = B_NO_MEMORY + 0x6003,
    B_FILE_ERROR = B_NO_MEMORY + 0x6000,
    B_NOT_ALLOWED = B_NO_MEMORY + 15,
    B_BUSY = B_NO_MEMORY + 16,
    B_CANCELED = B_NO_MEMORY + 17,
};

// Type codes of message fields and attributes: four characters, the first in the high byte.
enum : type_code {
    B_ANY_TYPE = 0x414e5954,     // 'ANYT'
    B_BOOL_TYPE = 0x424f4f4c,    // 'BOOL'
    B_INT32_TYPE = 0x4c4f4e47,   // 'LONG'
    B_FLOAT_TYPE = 0x464c4f54,   // 'FLOT'
    B_STRING_TYPE = 0x43535452,  // 'CSTR'
    B_REF_TYPE = 0x52524546,     // 'RREF'
    B_POINT_TYPE = 0x42504e54,   // 'BPNT'
    B_RECT_TYPE = 0x52454354,    // 'RECT'
    B_RAW_TYPE = 0x52415754,     // 'RAWT'
    B_MESSAGE_TYPE = 0x4d534747, // 'MSGG'
};
