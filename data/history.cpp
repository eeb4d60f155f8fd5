#include "history.h"

#include <algorithm>
#include <unordered_set>

History history;

History::Copy History::CopyOf(const Person& p) {
    return {p.name, p.tel, p.note, p.location, p.id};
}

int32_t History::Create(Data& store, Person& p) {
    int32_t index = store.Create(p);
    open.added.push_back(store.people[index]->id);
    changes++;
    return index;
}

int32_t History::Modif(Data& store, Person* p, int32_t index) {
    open.removed.push_back(CopyOf(*store.people[index]));
    int32_t now = store.Modif(p, index);
    open.added.push_back(store.people[now]->id); // an edited contact keeps its number
    changes++;
    return now;
}

void History::Delete(Data& store, int32_t index) {
    open.removed.push_back(CopyOf(*store.people[index]));
    store.Delete(index);
    changes++;
}

void History::NoteAdded(uint32_t id) {
    open.added.push_back(id);
    changes++;
}

void History::Commit() {
    if (open.removed.empty() && open.added.empty()) return;
    undo.push_back(std::move(open));
    open = {};
    redo.clear();
    if (undo.size() > kSteps) undo.pop_front();
}

void History::Clear() {
    changes++;
    open = {};
    undo.clear();
    redo.clear();
}

// Undoing a step and redoing it are the same move: the contacts it added go (and are kept as
// copies), the ones it removed come back (with new numbers); what was done becomes the step
// that reverses it.
bool History::Apply(Data& store, std::deque<Step>& from, std::deque<Step>& to, int32_t* select) {
    if (from.empty()) return false;
    Step step = std::move(from.back());
    from.pop_back();
    Step reverse;
    // Contacts deleted outside the history are gone already, and passed over.
    int32_t removedAt =
        store.DeleteIds(step.added, [&](const Person& p) { reverse.removed.push_back(CopyOf(p)); });
    std::vector<Person> returning;
    returning.reserve(step.removed.size());
    for (Copy& c : step.removed)
        returning.push_back(Person{.name = c.name.data(),
                                   .tel = c.tel.data(),
                                   .location = c.location,
                                   .id = 0,
                                   .note = c.note.data()});
    std::vector<Person*> made = store.CreateAll(returning);
    for (size_t i = 0; i < made.size(); i++) {
        made[i]->id = step.removed[i].id; // it was gone, so its number is free
        reverse.added.push_back(step.removed[i].id);
    }
    // The topmost contact that came back, else the place of the last one that went.
    std::unordered_set<uint32_t> back(reverse.added.begin(), reverse.added.end());
    int32_t chosen = -1;
    for (int32_t i = 0; i < store.count && chosen < 0 && !back.empty(); i++)
        if (back.count(store.people[i]->id)) chosen = i;
    if (chosen < 0 && removedAt >= 0 && store.count > 0)
        chosen = std::min(removedAt, store.count - 1);
    if (select) *select = chosen;
    to.push_back(std::move(reverse));
    return true;
}

bool History::Undo(Data& store, int32_t* select) {
    changes++;
    return Apply(store, undo, redo, select);
}

bool History::Redo(Data& store, int32_t* select) {
    changes++;
    return Apply(store, redo, undo, select);
}
