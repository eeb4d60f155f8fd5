// Counts the heap bytes in use and their peak, for the memory figures of a benchmark: the
// program's malloc family is replaced by glibc's own functions plus a count of each block's
// usable size. Include it in exactly one file of a benchmark program.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace heap {

inline std::atomic<long> inUse{0};
inline std::atomic<long> peak{0};

inline void Add(void* p) {
    if (!p) return;
    long now = inUse.fetch_add(long(malloc_usable_size(p)), std::memory_order_relaxed) +
               long(malloc_usable_size(p));
    long high = peak.load(std::memory_order_relaxed);
    while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
    }
}

inline void Remove(void* p) {
    if (p) inUse.fetch_sub(long(malloc_usable_size(p)), std::memory_order_relaxed);
}

// Bytes in use now; starts a new peak from here.
inline long ResetPeak() {
    long now = inUse.load();
    peak.store(now);
    return now;
}

inline long InUse() {
    return inUse.load();
}
inline long Peak() {
    return peak.load();
}

// Resident bytes of the process (from /proc/self/statm).
inline long ResidentBytes() {
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (f && fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    if (f) fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace heap

extern "C" {
void* malloc(size_t n) {
    void* p = __libc_malloc(n);
    heap::Add(p);
    return p;
}
void* calloc(size_t n, size_t size) {
    void* p = __libc_calloc(n, size);
    heap::Add(p);
    return p;
}
void* realloc(void* old, size_t n) {
    size_t before = old ? malloc_usable_size(old) : 0;
    void* p = __libc_realloc(old, n);
    if (p) {
        heap::inUse.fetch_sub(long(before), std::memory_order_relaxed);
        heap::Add(p);
    } else if (n == 0) {
        heap::inUse.fetch_sub(long(before), std::memory_order_relaxed);
    }
    return p;
}
void free(void* p) {
    heap::Remove(p);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n) {
    void* p = __libc_memalign(alignment, n);
    heap::Add(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t n) {
    return memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    void* p = memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t n) {
    return memalign(size_t(sysconf(_SC_PAGESIZE)), n);
}
}
