// The one road by which the program changes the phone book in the store (`database`) and says
// whether it is saved (`Saved`). A command gathers its change in a BookChange (contacts added,
// replaced or deleted, or added by the store itself in one go) and ends it with Done: the
// change is one step of the history (one Undo takes it back), the book becomes unsaved only
// when something changed, and the book's window is told once: its rows are rebuilt, then the
// contact chosen with Select is selected. What happens to the whole book (a load, New, a save,
// another program's change merged in, a restored recovery copy, a sync) goes through the
// static operations, so that nothing else touches the history or sets Saved; the recovery copy
// follows the history's count of changes (Recovery.h).
//
//   BookChange change;
//   change.Select(change.Add(person));
//   change.Done();
//
// Only the GUI thread uses it, like the store.
#pragma once

#include <cstdint>
#include <vector>

class BLooper;
struct Person;

extern bool Saved; // true while nothing changed since the last load, save or New

class BookChange {
public:
    BookChange() = default;
    ~BookChange(); // a change not yet done is done now
    BookChange(const BookChange&) = delete;
    BookChange& operator=(const BookChange&) = delete;

    // A copy of p into the store; its index now.
    int32_t Add(Person& p);
    // The contact at index replaced by a copy of p; its index now.
    int32_t Replace(Person& p, int32_t index);
    void Delete(int32_t index);
    // Contacts the store added in one go (Data::CreateAll, Data::AdoptRecords), by serial number.
    void Added(const std::vector<uint32_t>& ids);
    // The index to select once the change is done (where a contact stands now: a later
    // operation of the same change may move it on); -1: the first row.
    void Select(int32_t index);
    // Ends the change (see above); the same BookChange may then gather the next one. Whether
    // anything changed.
    bool Done();

    // Edit > Undo (Redo when undo is false): one step taken back or done again, and the contact
    // it brought back (or the place of one it took away) selected. False when there was none.
    static bool Undo(bool undo);
    // The store holds another book now, or the one it held replaced whole (a load, New, a DOS
    // import, a restored recovery copy, a sync): the history starts anew, the book is saved or
    // not as given (kept as it was without), and the window rebuilds its rows.
    static void Replaced(bool saved);
    static void Replaced();
    // The store was written to its file.
    static void Written();
    // Another program's change to the book's file was merged into the store: counted as a
    // change (the history's steps stay: they name contacts by serial number). The caller
    // rebuilds the rows, keeping what it wants selected.
    static void MergedOutside();

    // The window told of every change (null: none, as in a command without a window).
    static void TellTo(BLooper* window);
    // Asks that window to rebuild its rows (which selects the first one).
    static void Tell();

private:
    // Rebuild, then select the contact at index (-1: the first row).
    static void TellSelecting(int32_t index);

    bool changed = false;
    int32_t select = -1;
};
