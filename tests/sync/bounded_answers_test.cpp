// What a server sends is read within bounds: a server that never stops sending, or sends a
// card larger than any contact, ends the sync with a message and changes nothing, while the
// program's memory stays bounded (its peak, measured by the kernel, under a cap). The program
// runs as the command line runs it, under an address-space limit of 3 GiB so that a fault
// ends it rather than the machine.
#include "HostileServer.h"
#include "SyncFixture.h"

#include <sys/resource.h>

namespace {

// A sanitizer reserves a vast address space and keeps freed memory aside for a while: under one
// the program runs without the address-space limit, and its memory is not measured.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kMeasured = false;
#else
constexpr bool kMeasured = true;
#endif
#else
constexpr bool kMeasured = true;
#endif

struct Outcome {
    int status;
    std::string err;
};

Outcome Vindara(const std::string& folder, const std::string& words) {
    std::string command = "cd '" + folder +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                          "DBUS_SESSION_BUS_ADDRESS=unix:path=no-bus " +
                          (kMeasured ? "prlimit --as=3221225472 -- '" : "'") +
                          VINDARA_BUILD_DIR "/vindara' " + words + " >out 2>err </dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(folder + "/err")};
}

// The largest resident size any program this test ran reached, in MiB.
long PeakOfProgramsRun() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

class BoundedAnswers : public testing::Test {
protected:
    std::string folder;
    void SetUp() override {
        char name[] = "/tmp/vindara-bounded-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

} // namespace

TEST_F(BoundedAnswers, AServerThatSendsTooMuchEndsTheSyncWithMemoryBounded) {
    struct Case {
        const char* mode;
        long long bytes;   // how much the server sends of what never ends, or the name's size
        bool setUpFails;   // already while the address book is looked for
        const char* words; // in the message
    } cases[] = {
        {"endless-propfind", 4ll << 30, true, "sent more than 1 MiB in answer to PROPFIND"},
        {"endless-report", 4ll << 30, false, "sent more than 64 MiB in answer to REPORT"},
        {"huge-card", 30 << 20, false, "is larger than 1 MiB"},
    };
    const std::string kBook = "Ann\n1\nh\n\n\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HostileServer server(folder, c.mode, "", c.bytes);
        std::ofstream(folder + "/book.pbk") << kBook;
        std::filesystem::remove(folder + "/book.pbk.sync");
        Outcome setup = Vindara(folder, "--sync-setup book.pbk " + server.Book() +
                                            " alice --password-command 'echo pw'");
        Outcome sync = c.setUpFails ? setup : Vindara(folder, "--sync book.pbk");
        if (!c.setUpFails) EXPECT_EQ(setup.status, 0) << setup.err;
        EXPECT_EQ(sync.status, 1) << sync.err;
        EXPECT_NE(sync.err.find(c.words), std::string::npos) << sync.err;
        EXPECT_TRUE(FileBytes(folder + "/book.pbk") == kBook) << "the book is as it was";
        if (!kMeasured) continue;
        RecordProperty(std::string("peak_mib_after_") + c.mode, int(PeakOfProgramsRun()));
        EXPECT_LT(PeakOfProgramsRun(), 600) << "MiB at the most";
    }
}
