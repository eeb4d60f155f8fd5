// Contacts dragged from another running copy: a 'DAdd' message whose fields "Name", "Tel",
// "Note" and "Location" hold entry k of the k-th contact. Another process builds it, so any
// field may be missing, short, of another type or hold bytes without a terminating zero. The
// message travels flattened, as a drop carries it, and reaches the main window as a drop.
//
// Input (support/Fields.h): a flags byte (bit 0: from another process), then per field, in
// the order above, an entry count byte and per entry a kind byte (0 text up to its first zero,
// 1 the bytes as they are, 2 an integer, 3 a float) and the entry's bytes.
#include "data.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <Message.h>

#include "Fields.h"
#include "MainWindow.h"
#include "Program.h"

namespace {

void AddEntry(BMessage* message, const char* field, uint8_t kind, const std::string& bytes) {
    switch (kind % 4) {
    case 0:
        message->AddString(field, bytes.c_str());
        break;
    case 1:
        message->AddData(field, B_STRING_TYPE, bytes.data(), ssize_t(bytes.size()));
        break;
    case 2: {
        int32 value = 0;
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        message->AddInt32(field, value);
        break;
    }
    default: {
        float value = float(bytes.size());
        message->AddData(field, B_FLOAT_TYPE, &value, sizeof value);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MainWindow* window = fuzzing::Program();
    fuzzing::ResetProgram();
    fuzzing::Fields in(data, size);
    bool remote = in.Byte() & 1;
    BMessage message('DAdd');
    int32 names = 0;
    for (const char* field : {"Name", "Tel", "Note", "Location"}) {
        int count = in.Byte() % 16;
        if (std::strcmp(field, "Name") == 0) names = count;
        for (int k = 0; k < count; k++) {
            uint8_t kind = in.Byte();
            AddEntry(&message, field, kind, in.Bytes());
        }
    }

    std::string flat = message.Flatten();
    BMessage dropped;
    if (dropped.Unflatten(flat.data(), flat.size()) != B_OK) return 0;
    dropped.SetDropInfo(BPoint(20, 60), BPoint(5, 5), remote);
    window->PostMessage(&dropped);
    fuzzing::Settle();
    fuzzing::CheckProgram();
    // At most one contact per name, and none from this copy's own list.
    if (database->count > (remote ? names : 0)) abort();
    return 0;
}
