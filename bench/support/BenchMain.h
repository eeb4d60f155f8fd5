// The one main of every benchmark program (bench/support/main.cpp): Google Benchmark on Qt's
// offscreen platform, unless the caller chose another. It creates no Qt application, so that a
// benchmark of start-up measures the program creating its own.
#pragma once

// A benchmark that starts copies of itself names what such a copy runs: started with `flag` as
// its first argument, the program runs `run` with its arguments instead of the benchmarks, and
// exits with what it returns. Declare one at namespace scope:
//   const BenchChild child("--child", RunChild);
struct BenchChild {
    BenchChild(const char* flag, int (*run)(int argc, char** argv));
};

// For benchmarks of widgets: the Qt application they need, made on first use and kept, as the
// platform keeps its own.
void EnsureQtApplication();
