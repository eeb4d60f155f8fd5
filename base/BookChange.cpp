/*
 * Groups edits of the phone book into undo steps and tells the book's window of them. Edits go
 * through the shared history and mark this object changed; Done, which the destructor also calls,
 * closes the step, clears Saved and posts a refresh. Undo and redo clear Saved and refresh the
 * window too.
 */
#include "BookChange.h"

#include <Looper.h>
#include <Message.h>

#include "commands.h"
#include "data.h"
#include "history.h"

bool Saved = true;

namespace {

BLooper* told = nullptr; // the book's window

} // namespace

BookChange::~BookChange() {
    Done();
}

int32_t BookChange::Add(Person& p) {
    changed = true;
    return history.Create(*database, p);
}

int32_t BookChange::Replace(Person& p, int32_t index) {
    changed = true;
    return history.Modif(*database, &p, index);
}

void BookChange::Delete(int32_t index) {
    changed = true;
    history.Delete(*database, index);
}

void BookChange::Added(const std::vector<uint32_t>& ids) {
    if (ids.empty()) return;
    changed = true;
    for (uint32_t id : ids)
        history.NoteAdded(id);
}

void BookChange::Select(int32_t index) {
    select = index;
}

bool BookChange::Done() {
    history.Commit(); // drops a step without a change
    // After an explicit Done with no further edits, the destructor's call ends here, so the window
    // is told once.
    if (!changed) return false;
    changed = false;
    Saved = false;
    TellSelecting(select);
    select = -1;
    return true;
}

bool BookChange::Undo(bool undo) {
    int32_t select = -1;
    if (!(undo ? history.Undo(*database, &select) : history.Redo(*database, &select))) return false;
    Saved = false;
    TellSelecting(select);
    return true;
}

void BookChange::Replaced(bool saved) {
    Saved = saved;
    Replaced();
}

void BookChange::Replaced() {
    history.Clear(); // the steps name contacts that are gone
    TellSelecting(-1);
}

void BookChange::Written() {
    Saved = true;
}

void BookChange::MergedOutside() {
    history.NoteOutsideChange();
}

void BookChange::TellTo(BLooper* window) {
    told = window;
}

void BookChange::Tell() {
    TellSelecting(-1);
}

void BookChange::TellSelecting(int32_t index) {
    if (!told) return;
    // Posted ahead of MSG_INDEX, so the window gets the refresh before the index to select. A
    // negative index means refresh only.
    told->PostMessage(MSG_REFRESH);
    if (index < 0) return;
    BMessage select(MSG_INDEX);
    select.AddInt32("index", index);
    told->PostMessage(&select);
}
