#include "recovery_copy.h"

#include "data.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "user_folders.h"
#include "phonebook_file.h"
#include "translate.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = "recovery-";

std::string UniqueId() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return std::to_string(getpid()) + "-" + std::to_string(random() % 1000000) + "-" +
           std::to_string(counter++);
}

// The error number of a failed write; 0 once written.
int WriteText(const std::string& path, const std::string& text) {
    // The user's contacts: for the user's eyes only, whatever the folder allows.
    ReplaceReport report;
    ReplaceResult result = ReplaceFile(
        path.c_str(), [&](FileSink& out) { out.Append(text.data(), text.size()); }, 0600, &report);
    return result == ReplaceResult::Written ? 0 : report.error ? report.error : EIO;
}

// The base of a store as the ".base" file keeps it: the file state line, then the fingerprints.
std::string BaseText(const Data& store) {
    std::string text = store.file.known ? store.file.Line() : NOT_TRANSLATED("file unknown");
    text += '\n';
    size_t at = text.size();
    text.resize(at + 8 * store.base.size());
    for (uint64_t f : store.base)
        for (int b = 0; b < 8; b++)
            text[at++] = char(f >> (8 * b));
    return text;
}

// Reads a ".base" file; false (state and base unknown) for one that is missing or damaged.
bool ReadBase(const std::string& path, FileState& file, std::vector<uint64_t>& base) {
    std::string text;
    if (!ReadOutsideFile(path.c_str(), kPhoneBookLimit, text)) return false;
    size_t end = text.find('\n');
    if (end == std::string::npos || (text.size() - end - 1) % 8 != 0 ||
        !FileState::FromLine(text.substr(0, end), file))
        return false;
    base.resize((text.size() - end - 1) / 8);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data()) + end + 1;
    for (uint64_t& f : base) {
        f = 0;
        for (int b = 0; b < 8; b++)
            f |= uint64_t(*p++) << (8 * b);
    }
    return true;
}

} // namespace

RecoveryCopy::RecoveryCopy(std::string where) : folder(std::move(where)) {
    MakeFolders(folder);
    std::string base = folder + "/" + kPrefix + UniqueId();
    contacts = base + ".pbk";
    book = base + ".book";
    this->base = base + ".base";
    lock = base + ".lock";
    lockFd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd >= 0) flock(lockFd, LOCK_EX | LOCK_NB);
    writer = std::thread([this] { Run(); });
}

RecoveryCopy::~RecoveryCopy() {
    {
        std::lock_guard guard(mutex);
        stop = true;
    }
    wake.notify_all();
    writer.join();
    // Without a copy the lock file has nothing to guard; with one, it marks an orphan now.
    if (!exists) unlink(lock.c_str());
    if (lockFd >= 0) close(lockFd);
}

void RecoveryCopy::Write(const Data& store, bool wait) {
    Snapshot snapshot{PhoneBookFile::Text(store), store.path, BaseText(store)};
    if (wait) {
        std::unique_lock guard(mutex);
        pending = false;
        idle.wait(guard, [this] { return !busy; });
        WriteUnlocked(guard, snapshot);
        return;
    }
    {
        std::lock_guard guard(mutex);
        next = std::move(snapshot);
        pending = true;
    }
    wake.notify_all();
}

void RecoveryCopy::Remove() {
    std::unique_lock guard(mutex);
    pending = false;
    idle.wait(guard, [this] { return !busy; });
    unlink(contacts.c_str());
    unlink(book.c_str());
    unlink(base.c_str());
    exists = false;
    error = 0;
}

bool RecoveryCopy::Exists() const {
    std::lock_guard guard(mutex);
    return exists || pending;
}

void RecoveryCopy::Flush() {
    std::unique_lock guard(mutex);
    idle.wait(guard, [this] { return !busy && !pending; });
}

int RecoveryCopy::Error() const {
    std::lock_guard guard(mutex);
    return error;
}

void RecoveryCopy::WriteNow(const Snapshot& snapshot) {
    // The book and its base first: contacts without them would be restored to no file, never
    // to the wrong one, and without a merge.
    int failed = WriteText(base, snapshot.base);
    if (!failed) failed = WriteText(book, snapshot.book);
    if (!failed) failed = WriteText(contacts, snapshot.text);
    std::lock_guard guard(mutex);
    exists = exists || !failed;
    error = failed;
}

void RecoveryCopy::WriteUnlocked(std::unique_lock<std::mutex>& guard, const Snapshot& snapshot) {
    busy = true;
    guard.unlock();
    WriteNow(snapshot);
    guard.lock();
    busy = false;
    idle.notify_all();
}

void RecoveryCopy::Run() {
    std::unique_lock guard(mutex);
    for (;;) {
        wake.wait(guard, [this] { return pending || stop; });
        if (pending) {
            Snapshot snapshot = std::move(next);
            pending = false;
            WriteUnlocked(guard, snapshot);
            continue;
        }
        if (stop) return;
    }
}

namespace {

// A lock file with no copy beside it was left by a program killed before it wrote one. Its
// program is gone when nobody holds it and it is older than the moment between making it and
// locking it.
void RemoveLoneLock(const std::string& folder, const std::string& name) {
    std::string base = folder + "/" + name.substr(0, name.size() - 5);
    struct stat st;
    if (stat((base + ".pbk").c_str(), &st) == 0 || stat((base + ".lock").c_str(), &st) != 0 ||
        st.st_mtime > time(nullptr) - 60)
        return;
    int fd = open((base + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink((base + ".lock").c_str());
    close(fd);
}

} // namespace

std::vector<RecoveryCopy::Orphan> RecoveryCopy::FindOrphans(const std::string& folder) {
    std::vector<Orphan> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.rfind(kPrefix, 0) != 0) continue;
        if (name.ends_with(".lock")) RemoveLoneLock(folder, name);
        if (!name.ends_with(".pbk")) continue;
        std::string base = folder + "/" + name.substr(0, name.size() - 4);
        Orphan orphan{base + ".pbk", "", base + ".lock", 0};
        int fd = open(orphan.lock.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd); // its program still runs
            continue;
        }
        if (fd >= 0) close(fd);
        std::string bookPath;
        ReadOutsideFile((base + ".book").c_str(), kSmallTextLimit, bookPath);
        orphan.book = bookPath;
        struct stat st;
        if (stat(orphan.contacts.c_str(), &st) == 0) orphan.written = st.st_mtime;
        found.push_back(orphan);
    }
    closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const Orphan& a, const Orphan& b) { return a.written > b.written; });
    return found;
}

namespace {

std::string BaseOf(const RecoveryCopy::Orphan& orphan) {
    return orphan.contacts.substr(0, orphan.contacts.size() - 4) + ".base";
}

} // namespace

bool RecoveryCopy::BookChangedSince(const Orphan& orphan) {
    FileState file;
    std::vector<uint64_t> base;
    return !orphan.book.empty() && ReadBase(BaseOf(orphan), file, base) &&
           CompareFile(orphan.book.c_str(), file, kPhoneBookLimit) == FileChange::Changed;
}

std::unique_ptr<RecoveryCopy::Claim> RecoveryCopy::ClaimOrphan(const Orphan& orphan) {
    int fd = open(orphan.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return nullptr;
    }
    return std::make_unique<Claim>(fd);
}

bool RecoveryCopy::Restore(const Orphan& orphan, Data& store) {
    std::string why;
    if (!store.Load(orphan.contacts.c_str(), &why) && !why.empty()) return false;
    store.path = orphan.book;
    // What the book was when the work began; unknown (no merge) for a copy without it.
    if (orphan.book.empty() || !ReadBase(BaseOf(orphan), store.file, store.base)) {
        store.file = FileState{};
        store.base.clear();
    }
    return true;
}

void RecoveryCopy::Discard(const Orphan& orphan) {
    std::string base = orphan.contacts.substr(0, orphan.contacts.size() - 4);
    unlink(orphan.contacts.c_str());
    unlink((base + ".book").c_str());
    unlink((base + ".base").c_str());
    unlink(orphan.lock.c_str());
}
