// A disk that fills up part way through a write: runs f while the files this process writes
// may grow to at most bytes, then puts the limit and the handling of SIGXFSZ back.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

template <typename F> auto WithFileSizeLimit(rlim_t bytes, F f) {
    struct rlimit saved;
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = bytes;
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto result = f();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    return result;
}
