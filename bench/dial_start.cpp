// The start of a dial on the modem: from the Dial to the message that asks to take the phone,
// the modem already dialling. The modem is a pseudo-terminal that answers "AT" with OK at once,
// as a modem on the line does; what the figure holds is opening the port, the check that a
// modem answers (AT, OK) and the dial command. The person answers the message at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "PseudoTerminal.h"
#include "dial.h"

namespace {

void DialStart(benchmark::State& state) {
    PseudoTerminal modem(kModemOk);
    modem.CloseSlave();
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        double toMessage = 0;
        auto* args = new DialArgs{"+33 1 23 45 67", modem.Path(), "", false, {}};
        args->tell = [&](const std::string&) {
            toMessage = std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                            .count();
        };
        if (Dial(args) != B_OK) {
            state.SkipWithError("the dial failed");
            break;
        }
        state.SetIterationTime(toMessage);
        state.PauseTiming();
        modem.Read(std::string("AT\rATDT331234567\rATH0\r").size(), 1000);
        modem.WaitPortFree(1000);
        state.ResumeTiming();
    }
}
BENCHMARK(DialStart)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
