// Helpers shared by the store tests: building contacts, reading a store back, and a plain
// reference store that does exactly what the phone book's documented algorithms do (linear
// insertion, full exchange sort after a change), to compare the real store against.
#pragma once

#include <data.h>

#include <cstdint>
#include <string>
#include <vector>

struct Contact {
    std::string name, tel;
    char location = 'h';
    std::string note;
    bool operator==(const Contact&) const = default;
};

// Calls f with a temporary Person that points at c's texts, as the forms do.
template <typename F> auto WithPerson(const Contact& c, F f) {
    Person p{.name = const_cast<char*>(c.name.c_str()),
             .tel = const_cast<char*>(c.tel.c_str()),
             .location = c.location,
             .note = const_cast<char*>(c.note.c_str())};
    return f(p);
}

inline int32_t Add(Data& d, const Contact& c) {
    return WithPerson(c, [&](Person& p) { return d.Create(p); });
}

inline int32_t Change(Data& d, const Contact& c, int32_t index) {
    return WithPerson(c, [&](Person& p) { return d.Modif(&p, index); });
}

inline std::vector<Contact> Contents(const Data& d) {
    std::vector<Contact> out;
    for (int32_t i = 0; i < d.count; i++) {
        const Person& p = *d.people[i];
        out.push_back({p.name, p.tel, p.location, p.note});
    }
    return out;
}

inline std::vector<std::string> Tels(const Data& d) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < d.count; i++)
        out.push_back(d.people[i]->tel);
    return out;
}

inline std::vector<std::string> Names(const Data& d) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < d.count; i++)
        out.push_back(d.people[i]->name);
    return out;
}

// The store as its documented algorithms describe it, one step at a time.
struct ReferenceStore {
    std::vector<Contact> people;
    int32_t capacity = 10;

    int32_t Create(const Contact& c) {
        if (static_cast<int32_t>(people.size()) == capacity - 1) capacity += 10;
        size_t i = 0;
        while (i < people.size() && c.name.compare(people[i].name) >= 0)
            i++;
        people.insert(people.begin() + i, c);
        return static_cast<int32_t>(i);
    }
    void Delete(int32_t index) { people.erase(people.begin() + index); }
    int32_t Modif(const Contact& c, int32_t index) {
        people[index] = c;
        return Alphabetic(index);
    }
    int32_t Alphabetic(int32_t t) {
        int32_t n = static_cast<int32_t>(people.size());
        for (int32_t i = 0; i < n; i++)
            for (int32_t j = i + 1; j < n; j++)
                if (people[i].name.compare(people[j].name) > 0) {
                    if (i == t)
                        t = j;
                    else if (j == t)
                        t = i;
                    std::swap(people[i], people[j]);
                }
        return t;
    }
    std::vector<std::string> Tels() const {
        std::vector<std::string> out;
        for (const Contact& c : people)
            out.push_back(c.tel);
        return out;
    }
};
