/*
 * Starts either the registered child function or the benchmarks: a namespace-scope BenchChild
 * fills the one shared record before main reads it.
 */
#include "BenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

namespace {

struct Child {
    const char* flag = nullptr;
    int (*run)(int argc, char** argv) = nullptr;
};

// A function-local static, so it exists whichever source file's globals are constructed first.
Child& registered() {
    static Child child;
    return child;
}

} // namespace

void EnsureQtApplication() {
    // Static because QApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "vindara-bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

BenchChild::BenchChild(const char* flag, int (*run)(int argc, char** argv)) {
    // A second BenchChild would replace the first.
    registered() = {flag, run};
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Child& child = registered();
    // Tested before benchmark::Initialize, which edits argc and argv, so the child gets its
    // arguments untouched.
    if (child.run && argc >= 2 && std::strcmp(argv[1], child.flag) == 0)
        return child.run(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
