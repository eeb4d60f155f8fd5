// Fuzzes the reader of the sync state file beside a phone book: a damaged file is refused
// with a reason, and whatever it accepts it writes back and reads again unchanged, without
// any account an earlier version kept there.
#include <SyncState.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/vindara-fuzz-state-" + std::to_string(getpid());
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    fwrite(data, 1, size, f);
    fclose(f);
    SyncState state;
    std::string error;
    if (!state.Load(path, &error)) {
        if (error.empty()) abort();
        return 0;
    }
    if (!state.Save(path, &error)) abort();
    SyncState back;
    if (!back.Load(path, &error)) abort();
    if (back.cards.size() != state.cards.size() || back.syncToken != state.syncToken ||
        !back.earlier.server.empty() || back.addressBook != state.addressBook)
        abort();
    for (size_t i = 0; i < back.cards.size(); i++)
        if (back.cards[i].href != state.cards[i].href ||
            back.cards[i].contact != state.cards[i].contact ||
            back.cards[i].vcard != state.cards[i].vcard)
            abort();
    return 0;
}
