// The password from the user's own command, run for real.
#include "PasswordCommand.h"

#include <gtest/gtest.h>

TEST(PasswordCommand, TakesTheFirstLineOfWhatTheCommandPrints) {
    // The line ends at a newline or at the end of the output, and a carriage return before the
    // newline is dropped. The byte \361 is not valid UTF-8 on its own and must come through
    // unchanged.
    struct Case {
        const char* command;
        const char* password;
    } cases[] = {
        {"echo 'correct horse'", "correct horse"},
        {"printf 'p\\361 w\\r\\nsecond line\\n'", "p\361 w"},
        {"printf nonewline", "nonewline"},
        {"echo \"$HOME\" >/dev/null; echo ok", "ok"},
        {"cat; echo fromstdin", "fromstdin"}, // stdin is empty, never the terminal
    };
    for (const Case& c : cases) {
        std::string password, error;
        EXPECT_TRUE(RunPasswordCommand(c.command, password, error)) << c.command << ": " << error;
        EXPECT_EQ(password, c.password) << c.command;
    }
}

TEST(PasswordCommand, FailsClearly) {
    // Status 127 is the shell's own answer for a command it cannot find. Only the sleeping command
    // gets a limit of 1 second, so the test need not wait long.
    struct Case {
        const char* command;
        const char* reason;
        int timeout;
    } cases[] = {
        {"exit 3", "exit status 3", 120},
        {"echo secret; exit 1", "exit status 1", 120},
        {"true", "printed no password", 120},
        {"echo", "printed no password", 120},
        {"/no/such/command", "exit status 127", 120},
        {"kill -9 $$", "killed by a signal", 120},
        {"exec sleep 30", "did not finish within 1 seconds", 1},
    };
    for (const Case& c : cases) {
        std::string password = "before", error;
        EXPECT_FALSE(RunPasswordCommand(c.command, password, error, c.timeout)) << c.command;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.command << ": " << error;
        // This matters for the command that prints "secret" and then exits with 1: the message may
        // give the status but not what was printed.
        EXPECT_EQ(error.find("secret"), std::string::npos) << "the output is never shown";
    }
}
