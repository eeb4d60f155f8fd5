// Find as you type on a million contacts: one keystroke (narrowing the rows and rebuilding
// them) for texts that match nearly everything, some, one or nothing, words in any order, a
// name typed key by key, and folding the contacts once when the find opens.
#include "ProgramFolder.h"
#include "confloadsave.h"
#include "contact_search.h"
#include "data.h"
#include "data_corpus.h"

#include <benchmark/benchmark.h>
#include <string>

#include <Alert.h>
#include <Application.h>
#include <TextControl.h>
#include <Window.h>

#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "vindara.h"

#include <QCoreApplication>


namespace {

// The program with a million contacts in its list (a phone book it saved, so in name order;
// VINDARA_BENCH_SHUFFLED=1 loads the shuffled one, whose texts lie all over memory), started
// once for every benchmark here.
MainView* program() {
    static MainView* view = [] {
        char pattern[] = "/tmp/vindara-bench-XXXXXX";
        MakeProgramFolder(std::string(mkdtemp(pattern)) + "/Vindara");
        auto* app = new VindaraApp();
        QCoreApplication::processEvents();
        database->Load(getenv("VINDARA_BENCH_SHUFFLED") ? corpus::ShuffledFile().c_str()
                                                        : corpus::SortedFile().c_str());
        MainView* v = app->mainWindow->View();
        v->Refresh();
        return v;
    }();
    return view;
}

void typeText(MainView* view, const std::string& text) {
    view->FindField()->SetText(text.c_str());
    view->FindChanged();
}

void BM_FindOpens(benchmark::State& state) {
    MainView* view = program();
    for (auto _ : state) {
        state.PauseTiming();
        view->EndFind();
        state.ResumeTiming();
        view->StartFind();
    }
    state.counters["contacts"] = database->count;
    view->EndFind();
}
BENCHMARK(BM_FindOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

// Folding the million contacts alone, as the find does once when it opens.
void BM_FoldContacts(benchmark::State& state) {
    program();
    ContactSearch search;
    for (auto _ : state)
        search.Index(*database);
    state.counters["contacts"] = database->count;
}
BENCHMARK(BM_FoldContacts)->Unit(benchmark::kMillisecond)->Iterations(20);

// One keystroke that leaves the rows of `text`, coming from the text one key shorter.
void BM_Keystroke(benchmark::State& state, std::string text) {
    MainView* view = program();
    view->StartFind();
    std::string before = text.substr(0, text.size() - 1);
    for (auto _ : state) {
        state.PauseTiming();
        typeText(view, before);
        state.ResumeTiming();
        typeText(view, text);
    }
    state.counters["rows"] = view->List()->CountItems();
    state.counters["contacts"] = database->count;
    view->EndFind();
}
BENCHMARK_CAPTURE(BM_Keystroke, nearly_all_a, std::string("a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, many_karl, std::string("karl"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, few_jana_berg_47, std::string("jana berg 47"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, words_any_order_47_berg_jana, std::string("47 berg jana"))
    ->Unit(benchmark::kMillisecond);
// Two words that nearly every contact holds: each is looked for in every contact.
BENCHMARK_CAPTURE(BM_Keystroke, two_common_words_a_e, std::string("a e"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, digits, std::string("4612345"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, note_six, std::string("six"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, nothing, std::string("zzzz"))->Unit(benchmark::kMillisecond);

// "jana berg" typed key by key from an empty field; the time is per keystroke.
void BM_TypeAName(benchmark::State& state) {
    MainView* view = program();
    const std::string name = "jana berg";
    view->StartFind();
    for (auto _ : state) {
        for (size_t n = 1; n <= name.size(); n++)
            typeText(view, name.substr(0, n));
        state.PauseTiming();
        typeText(view, "");
        state.ResumeTiming();
    }
    state.counters["keystrokes"] = double(name.size());
    view->EndFind();
}
BENCHMARK(BM_TypeAName)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
