// Undo and redo of the changes a person makes to the contacts: adding, editing and deleting
// them, importing People files and taking contacts dropped from another copy. Every change goes
// through the operations below, which change the store and note what they did; Commit ends one
// step (a delete of many rows, an import of many files, one drop), and Undo and Redo take back
// or do again a whole step. Steps name contacts by their serial numbers, so they still find
// them after other contacts moved; a contact that comes back keeps its number, so that earlier
// steps (and an open edit form) still find it. Loading, emptying or importing a phone book starts
// anew (Clear). Only the GUI thread uses it, like the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "data.h"

class History {
public:
    int32_t Create(Data& store, Person& p);
    int32_t Modif(Data& store, Person* p, int32_t index);
    void Delete(Data& store, int32_t index);
    // A contact that an operation of the store's own (a bulk insert) put in.
    void NoteAdded(uint32_t id);
    // Ends the step the operations since the last Commit make up; a step with no change is
    // dropped. A new step makes the steps undone before it unreachable.
    void Commit();

    bool CanUndo() const { return !undo.empty(); }
    bool CanRedo() const { return !redo.empty(); }
    // Takes back the last step (Redo: does the last undone step again). Returns the index of a
    // contact the step brought back, or where one it removed stood (to select), -1 for none;
    // false when there is nothing to take back.
    bool Undo(Data& store, int32_t* select);
    bool Redo(Data& store, int32_t* select);
    void Clear();
    // Counts every change of the store made through the history, undo, redo and Clear
    // included, so that a reader can tell whether the contacts changed since it last looked.
    uint64_t Changes() const { return changes; }
    // A change of the store made outside the history (another program's, merged in): counted,
    // so that readers see it, while the steps stay (they name contacts by serial number).
    void NoteOutsideChange() { changes++; }

    // How many steps are kept; older ones are forgotten.
    static constexpr size_t kSteps = 100;

private:
    struct Copy {
        std::string name, tel, note;
        char location;
        uint32_t id; // a contact that comes back gets its own number again
    };
    struct Step {
        std::vector<Copy> removed;   // contacts the step took out, in the order it did
        std::vector<uint32_t> added; // contacts it put in, by serial number
    };

    static Copy CopyOf(const Person& p);
    static bool Apply(Data& store, std::deque<Step>& from, std::deque<Step>& to, int32_t* select);

    uint64_t changes = 0;
    Step open;
    std::deque<Step> undo, redo;
};

extern History history; // the changes to `database`
