/*
 * Runs one print or PDF export at a time for the main window. Print and ExportPdf each fill a
 * PrintJobRun with a copy of the contacts and pass it to Start, which opens the progress window,
 * starts a timer and then the thread running RunPrint. The timer's messages reach Look, which
 * forwards the progress and, once the thread has finished, closes the window and shows what
 * failed. The controller, the progress window and the thread each hold the run through a shared
 * pointer, so it lives until the last of them lets go.
 */
#include "PrintController.h"

#include <Button.h>
#include <Catalog.h>
#include <Entry.h>
#include <FilePanel.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <MessageRunner.h>
#include <OS.h>
#include <PrintJob.h>
#include <StatusBar.h>
#include <Window.h>

#include <atomic>

#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "PhoneListPages.h"
#include "PrintedContacts.h"
#include "alerts.h"
#include "commands.h"
#include "data.h"
#include "documents.h"
#include "path_text.h"
#include "safe_replace.h"

// One print on its own thread. The thread reads the inputs and writes done, why and then
// finished; the main window's thread reads them on its own timer, so that nothing is handed
// between the threads but these (no message is posted from the print thread). The progress
// window sets cancel.
struct PrintJobRun {
    // Set by the progress window or the controller's destructor and read while drawing; nothing
    // sets it back.
    std::atomic<bool> cancel{false};
    std::atomic<size_t> done{0};
    std::atomic<bool> finished{false}; // why is written, and the thread touches nothing more
    BPrintJob job{B_TRANSLATE("Phone book")};
    // Filled before the thread starts and only read afterwards, so it needs no lock.
    PrintedContacts contacts;
    PhoneListOptions options;
    std::string pdfPath; // empty when the pages go to a printer
    std::string why;     // what failed; empty when the pages went out or the person cancelled
    BWindow* progress = nullptr; // the progress window while it is open; the GUI thread's
};

namespace {

// The bar and Cancel; closing the window cancels too.
class PrintProgressWindow : public BWindow {
public:
    PrintProgressWindow(BRect frame, std::shared_ptr<PrintJobRun> run)
        : BWindow(frame, B_TRANSLATE("Printing"), B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
                  B_CURRENT_WORKSPACE),
          run(std::move(run)) {
        BRect bounds = Bounds();
        bar = new BStatusBar(BRect(10, 8, bounds.right - 10, 52), "progress", B_TRANSLATE("Drawing the pages ..."));
        AddChild(bar);
        AddChild(new BButton(BRect(bounds.right - 90, bounds.bottom - 34, bounds.right - 10,
                                   bounds.bottom - 10),
                             "Cancel", B_TRANSLATE("Cancel"), new BMessage(MSG_PRINT_CANCEL),
                             B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM));
        AddShortcut(B_ESCAPE, 0, new BMessage(MSG_PRINT_CANCEL));
    }

    void MessageReceived(BMessage* message) override {
        switch (message->what) {
        case MSG_PRINT_CANCEL:
            // Only asks for the end: the window stays open until MSG_PRINT_DONE comes, after the
            // thread has stopped.
            run->cancel = true;
            bar->SetTo(bar->CurrentValue(), B_TRANSLATE("Cancelling ..."));
            break;
        case MSG_PRINT_PROGRESS: {
            int32 done = 0, total = 0;
            message->FindInt32("done", &done);
            message->FindInt32("total", &total);
            bar->SetMaxValue(float(total));
            // Progress that still arrives after a cancel must not replace the "Cancelling ..."
            // text.
            if (!run->cancel)
                bar->SetTo(float(done),
                           BTranslateFormat("Drawing the pages: %done% of %total% contacts",
                                            {{"done", std::to_string(done)},
                                             {"total", std::to_string(total)}})
                               .c_str());
            break;
        }
        case MSG_PRINT_DONE:
            // Quit closes without asking QuitRequested, which would set cancel.
            Quit();
            break;
        default:
            BWindow::MessageReceived(message);
        }
    }

    // The controller tests this pointer before posting, so it must be null once the window is
    // gone. The run itself still exists here, as the window's own member holds it.
    ~PrintProgressWindow() override { run->progress = nullptr; }

    bool QuitRequested() override {
        run->cancel = true; // closing the window cancels the job
        return true;
    }

private:
    std::shared_ptr<PrintJobRun> run;
    BStatusBar* bar;
};

// The thread's entry. It takes over the shared pointer that Start put on the heap and frees that
// holder, so the run outlives a controller destroyed in the meantime. Each failure leaves its text
// in why for Look to show.
int32 RunPrint(void* data) {
    auto* handle = static_cast<std::shared_ptr<PrintJobRun>*>(data);
    std::shared_ptr<PrintJobRun> run = std::move(*handle);
    delete handle;
    auto progress = [&](size_t done) { run->done = done; };
    if (run->job.BeginJob() != B_OK) {
        run->why = run->pdfPath.empty() ? B_TRANSLATE("The printer could not be opened.")
                                        : B_TRANSLATE("The PDF file could not be made.");
    } else if (!DrawPhoneList(run->job, run->contacts, run->options, run->cancel, progress)) {
        // Cancelled on the way: why stays empty, so no notice follows.
        run->job.CancelJob();
    } else if (run->job.CommitJob() != B_OK) {
        run->why = B_TRANSLATE("The pages could not be sent to the printer.");
    } else if (!run->pdfPath.empty()) {
        // Read only after CommitJob has succeeded; for a PDF the job holds the bytes, and writing
        // the file is left to this thread.
        const std::string& pdf = run->job.PdfBytes();
        if (ReplacePrivateFile(run->pdfPath.c_str(), [&](FileSink& out) {
                out.Append(pdf.data(), pdf.size());
            }) != ReplaceResult::Written)
            run->why = BTranslateFormat("The phone list could not be written to\n%path%", {{"path", run->pdfPath}});
    }
    // Must stay the last write: once Look sees it, it reads why without any lock.
    run->finished = true;
    return 0;
}

// The contacts of the rows chosen: the selected ones when several are, else every one shown.
PrintedContacts ContactsOf(const std::vector<int32>& indexes) {
    PrintedContacts contacts;
    // No indexes means the whole book.
    if (indexes.empty())
        for (int32 i = 0; i < database->count; i++)
            contacts.Add(*database->people[i]);
    // The indexes were taken before a dialog or panel was answered, and the store may have shrunk
    // since; those past its end are dropped.
    for (int32 i : indexes)
        if (i >= 0 && i < database->count) contacts.Add(*database->people[i]);
    return contacts;
}

std::string BookTitle() {
    return database->path.empty() ? B_TRANSLATE("Untitled") : NameOf(database->path);
}

} // namespace

namespace {
// In microseconds, so ten looks a second.
constexpr bigtime_t kLookEvery = 100000; // how often the window looks how far the pages are
}

PrintController::PrintController(MainWindow* window) : target(window) {}

// A print still running ends at its next look at cancel, touching nothing of the window's.
PrintController::~PrintController() {
    // The thread is not waited for, as it holds the run itself.
    if (!run) return;
    run->cancel = true;
    if (run->progress) run->progress->PostMessage(MSG_PRINT_DONE);
}

bool PrintController::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_PRINT:
        if (!Busy()) Print();
        return true;
    case MSG_EXPORT_PDF:
        if (!Busy()) ShowPdfPanel();
        return true;
    case MSG_PDF_CHOSEN:
        // Asked again, since another print may have started while the save panel was open.
        if (!Busy()) ExportPdf(message);
        return true;
    case MSG_PRINT_NOTES:
        // Affects the next print only: Start copies the value into the run's options.
        notes = !notes;
        MarkNotesItem();
        return true;
    case MSG_PRINT_PROGRESS:
        Look();
        return true;
    }
    return false;
}

void PrintController::MarkNotesItem() {
    // Relies on File being the first menu of the bar.
    BMenu* file = target->View()->MenuBar()->SubmenuAt(0);
    for (int32 i = 0; i < file->CountItems(); i++) {
        BMenuItem* item = file->ItemAt(i);
        // Items without a message are passed over.
        if (item->Message() && item->Message()->what == MSG_PRINT_NOTES) item->SetMarked(notes);
    }
}

// Shows the notice itself, so callers just return. The run counts as busy until Look has cleared
// it, which can be a moment after the thread ended.
bool PrintController::Busy() const {
    if (!run) return false;
    ShowInfoAlert(B_TRANSLATE("The phone book is being printed. Wait for it, or cancel it, first."));
    return true;
}

void PrintController::Print() {
    auto next = std::make_shared<PrintJobRun>();
    std::vector<int32> selected = target->View()->List()->SelectedIndexes();
    bool several = selected.size() > 1;
    // Goes into the dialog as its preset and comes back as the answer. With fewer than two rows
    // selected the dialog gets no such choice, the value stays false and the whole book is
    // printed.
    bool selectionOnly = several;
    // Nothing has been started yet, so dropping the run is enough.
    if (next->job.ConfigJob(several ? &selectionOnly : nullptr) != B_OK) return;
    next->contacts = ContactsOf(selectionOnly ? selected : std::vector<int32>{});
    Start(std::move(next));
}

void PrintController::ShowPdfPanel() {
    BMessage message(MSG_PDF_CHOSEN);
    std::vector<int32> chosen = target->View()->List()->SelectedIndexes();
    // The rows travel in the panel's message and come back with its answer; none are added for a
    // single row, which ExportPdf takes as the whole book.
    if (chosen.size() > 1)
        for (int32 index : chosen)
            message.AddInt32("index", index);
    BFilePanel* panel =
        new BFilePanel(B_SAVE_PANEL, target, nullptr, 0, false, &message, nullptr, false, true);
    panel->SetTitle(chosen.size() > 1 ? B_TRANSLATE("Export the selected contacts as PDF")
                                      : B_TRANSLATE("Export the phone book as PDF"));
    panel->SetFileType(B_TRANSLATE("PDF files"), ".pdf", "application/pdf");
    panel->Show();
}

void PrintController::ExportPdf(BMessage* answer) {
    entry_ref directory;
    const char* name = nullptr;
    if (answer->FindRef("directory", &directory) != B_OK || answer->FindString("name", &name) != B_OK)
        return;
    std::vector<int32> indexes;
    int32 index;
    // Reads up to the first missing index; finding none leaves the list empty.
    for (int32 i = 0; answer->FindInt32("index", i, &index) == B_OK; i++)
        indexes.push_back(index);
    auto next = std::make_shared<PrintJobRun>();
    // The path being set is also what makes RunPrint write a file after the commit.
    next->pdfPath = PathOf(directory) + "/" + name;
    next->job.SetPdfOutput();
    next->contacts = ContactsOf(indexes);
    Start(std::move(next));
}

// Everything the thread reads is set before it is resumed, and run is set before the timer starts,
// so that the first look finds it.
void PrintController::Start(std::shared_ptr<PrintJobRun> next) {
    next->options = {BookTitle(), notes};
    next->progress = new PrintProgressWindow(target->ChildFrame(BRect(0, 0, 320, 100), 60, 120), next);
    next->progress->Show();
    // From here on Busy refuses another print.
    run = next;
    BMessage look(MSG_PRINT_PROGRESS);
    looks = std::make_unique<BMessageRunner>(target, &look, kLookEvery);
    // A thread starts suspended and takes one plain pointer, so the shared pointer goes on the
    // heap; RunPrint deletes it.
    thread_id id = spawn_thread(RunPrint, "print", B_NORMAL_PRIORITY,
                                new std::shared_ptr<PrintJobRun>(std::move(next)));
    resume_thread(id);
}

void PrintController::Look() {
    // A timer message still queued after the print ended finds no run and does nothing.
    if (!run) return;
    if (!run->finished) {
        BMessage progress(MSG_PRINT_PROGRESS);
        progress.AddInt32("done", int32(run->done));
        progress.AddInt32("total", int32(run->contacts.Count()));
        if (run->progress) run->progress->PostMessage(&progress);
        return;
    }
    // Stops the timer before the run is let go.
    looks.reset();
    // Taken out of the member before the notice is shown, so Busy is already false then, while
    // this local pointer keeps why alive.
    std::shared_ptr<PrintJobRun> finished = std::move(run);
    if (finished->progress) finished->progress->PostMessage(MSG_PRINT_DONE);
    if (!finished->why.empty()) ShowInfoAlert(finished->why.c_str());
}
