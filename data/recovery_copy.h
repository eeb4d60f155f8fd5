// Recovery copies of unsaved work, in the user's data folder ($XDG_DATA_HOME/vindara), so that
// a crash, a kill or a logout loses at most the last few seconds. Each running copy of the
// program owns one copy, four files named after it: "recovery-ID.pbk" (the contacts, in the
// phone book's own format), "recovery-ID.book" (the path of the book they belong to, empty for
// a book without a file), "recovery-ID.base" (what that book's file was when the work began:
// its state line, then the fingerprints of its contacts, 8 bytes each, little-endian; see
// data.h) and "recovery-ID.lock", which the owner holds locked while it runs.
// A copy whose lock nobody holds was left by a copy of the program that ended without saving:
// an orphan, which the next start offers to restore. Both files are replaced atomically, the
// contacts last, so a copy is always whole. Writing happens on a thread of its own: the
// caller only takes the snapshot.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

struct Data;

class RecoveryCopy {
public:
    // Claims a copy of this process's own in folder (made if missing).
    explicit RecoveryCopy(std::string folder);
    ~RecoveryCopy(); // finishes a write under way and releases the lock; the files stay
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Keeps the store's contacts and the book they belong to (the store's path). The snapshot
    // is taken now; the files are written on the writer thread, or before returning when wait
    // is true. A later call supersedes a write that has not started yet.
    void Write(const Data& store, bool wait = false);
    // Removes this process's copy (after a save, or when the person chose not to save).
    void Remove();
    bool Exists() const;
    // Waits until every write asked for is on disk.
    void Flush();
    // The system's error number of the last write that ended, 0 when it was written whole.
    int Error() const;

    const std::string& ContactsFile() const { return contacts; }

    struct Orphan {
        std::string contacts, book, lock;
        time_t written;
    };
    // Whether the orphan's book changed since its work began (another program saved it).
    static bool BookChangedSince(const Orphan& orphan);
    // While it lives, this copy of the program holds the orphan's lock: no other copy offers
    // it meanwhile. Null when another copy holds it.
    class Claim {
    public:
        explicit Claim(int fd) : fd(fd) {}
        ~Claim() { close(fd); }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        int fd;
    };
    static std::unique_ptr<Claim> ClaimOrphan(const Orphan& orphan);
    // Copies left by programs that are gone, the newest first. Lock files that such programs
    // left without a copy are removed on the way.
    static std::vector<Orphan> FindOrphans(const std::string& folder);
    // Replaces the store's contacts by the orphan's and makes its book the store's file, with
    // the file state and base the work began from, so that a merge (PhoneBookFile::MergeFile)
    // puts the kept changes onto the book as it is now. False, with the store untouched, when
    // the copy cannot be read.
    static bool Restore(const Orphan& orphan, Data& store);
    static void Discard(const Orphan& orphan);

private:
    struct Snapshot {
        std::string text, book, base;
    };
    void WriteNow(const Snapshot& snapshot);
    // WriteNow with the lock (held by guard) let go meanwhile, marked busy for Remove and Flush.
    void WriteUnlocked(std::unique_lock<std::mutex>& guard, const Snapshot& snapshot);
    void Run();

    std::string folder, contacts, book, base, lock;
    int lockFd = -1;
    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    bool pending = false, busy = false, stop = false, exists = false;
    int error = 0;
    Snapshot next;
    std::thread writer;
};
