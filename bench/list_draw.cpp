// The column list with many rows: one full repaint of what is visible (1,000 against 100,000
// rows; only visible rows are drawn, so the two should cost the same), appending 100,000 rows,
// and the list's own memory per row beyond the row objects.
#include <CLVColumn.h>
#include <CLVContainerView.h>
#include <CLVListItem.h>
#include <ColumnListView.h>
#include <Window.h>

#include "BenchMain.h"
#include "ContactColumns.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Draws like the program's rows: a background, then a text per column.
class Row : public CLVListItem {
public:
    // The text is built once here, so drawing does not pay for making strings; Row(7) shows
    // "Person 7".
    explicit Row(int i) : CLVListItem(0, false, false, 20), text("Person " + std::to_string(i)) {}
    void DrawItemColumn(BView* owner, BRect frame, int32 column, bool) override {
        owner->SetHighColor(IsSelected() ? rgb_color{178, 178, 178, 255}
                                         : rgb_color{255, 255, 255, 255});
        owner->FillRect(frame);
        // Column 0 gets its background only; every later column shows the same text.
        if (column < 1) return;
        owner->SetHighColor(0, 0, 0);
        // The point is the left end of the baseline, so 14 below the top places the text within
        // the row.
        owner->DrawString(text.c_str(), BPoint(frame.left + 2, frame.top + 14));
    }

private:
    std::string text;
};

// The program's list in a shown window.
struct Shown {
    Shown() {
        // Must come before the window, since Qt widgets cannot be made without an application
        // object.
        EnsureQtApplication();
        window = new BWindow(BRect(100, 100, 550, 560), "bench", B_TITLED_WINDOW,
                             B_NOT_RESIZABLE | B_NOT_ZOOMABLE);
        // The constructor hands back through &container the view that wraps the list; that view,
        // not the list, is what the window gets below. The nullptr initializer of container has
        // already run by then, so it does not wipe the result.
        list = new ColumnListView(BRect(10, 30, 425, 380), &container, "List", B_FOLLOW_ALL,
                                  B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
                                  B_MULTIPLE_SELECTION_LIST, false, false, true, false,
                                  B_PLAIN_BORDER, be_plain_font);
        AddContactColumns(list);
        window->AddChild(container);
        window->Show();
        // Lets the pending show and layout events run now rather than inside a measurement.
        QApplication::processEvents();
    }
    // Quit also destroys the window object, so there is no delete.
    ~Shown() { window->Quit(); }

    BWindow* window;
    ColumnListView* list;
    CLVContainerView* container = nullptr;
};

void BM_RepaintVisibleRows(benchmark::State& state) {
    Shown shown;
    for (int i = 0; i < state.range(0); i++)
        shown.list->AddItem(new Row(i));
    // Selecting the middle row, 500 of 1,000 or 50,000 of 100,000, and scrolling to it puts rows
    // both above and below the visible part.
    shown.list->Select(int32(state.range(0) / 2));
    shown.list->ScrollToSelection();
    QWidget* widget = shown.container->Widget();
    QImage image(widget->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Paints straight into the image at once, without waiting for the event loop or a screen
        // update.
        widget->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_RepaintVisibleRows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_AddItem_100k(benchmark::State& state) {
    Shown shown;
    const int count = 100000;
    for (auto _ : state) {
        // Making the rows is kept out of the time, so only the AddItem calls count.
        state.PauseTiming();
        std::vector<Row*> rows;
        rows.reserve(count);
        for (int i = 0; i < count; i++)
            rows.push_back(new Row(i));
        state.ResumeTiming();
        for (Row* row : rows)
            shown.list->AddItem(row);
        state.PauseTiming();
        // The list must let go of the rows before they are deleted, or it would hold dangling
        // pointers; the rows belong to this function.
        shown.list->MakeEmpty();
        for (Row* row : rows)
            delete row;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddItem_100k)->Unit(benchmark::kMillisecond);

// Heap bytes the list takes for 100,000 rows, the rows themselves excluded.
void BM_ListMemoryPerRow(benchmark::State& state) {
    const int count = 100000;
    double perRow = 0;
    for (auto _ : state) {
        Shown shown;
        std::vector<std::unique_ptr<Row>> rows;
        // All rows and their texts exist before the first reading, so they are not counted as the
        // list's memory.
        for (int i = 0; i < count; i++)
            rows.emplace_back(new Row(i));
        size_t before = mallinfo2().uordblks;
        // The list only borrows the row; the unique_ptr stays its owner.
        for (auto& row : rows)
            shown.list->AddItem(row.get());
        size_t after = mallinfo2().uordblks;
        // For example, a growth of 800,000 bytes over 100,000 rows gives 8 bytes per row.
        perRow = double(after - before) / count;
        // rows is destroyed before shown, being declared after it, so the list has to be emptied
        // while the rows still live.
        shown.list->MakeEmpty();
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_ListMemoryPerRow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
