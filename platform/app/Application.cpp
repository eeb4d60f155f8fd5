#include <Application.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include <AppDefs.h>
#include <Message.h>

#include "Accessibility.h"
#include "OtherCopies.h"
#include "TestingHooks.h"
#include <path_text.h>

#include <QLocalServer>

BApplication* be_app = nullptr;

namespace {

std::string& programFileOverride() {
    static std::string path;
    return path;
}

std::vector<std::string>& commandLineOverride() {
    static std::vector<std::string> words;
    return words;
}

// The command line exactly as the process got it: words are bytes (a file name need not be
// UTF-8), read from /proc/self/cmdline. The toolkit gets its first word; Run hands over the
// rest only when the program named no documents with SetDocuments. Unreadable, it is the
// program's name alone.
const std::vector<std::string>& processCommandLine() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> out;
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t start = 0; start < all.size();) {
            size_t end = all.find('\0', start);
            if (end == std::string::npos) end = all.size();
            out.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        if (out.empty()) out.push_back("vindara");
        return out;
    }();
    return words;
}

const std::vector<std::string>& commandLine() {
    return commandLineOverride().empty() ? processCommandLine() : commandLineOverride();
}

// The program's arguments are its own: the toolkit sees only the program's name, so that a
// document named "-reverse" or "-style" is opened rather than taken as a toolkit option.
// QApplication keeps pointers to argc and argv for its whole life, so they live here.
void ensureQtApplication() {
    if (QCoreApplication::instance()) return;
    static std::string name = processCommandLine().front();
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
    // After the application: the last factory installed is asked first, before Qt's own.
    installAccessibility();
}

int signalPipe[2] = {-1, -1};
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onEndingSignal(int signal) {
    unsigned char byte = static_cast<unsigned char>(signal);
    int saved = errno;
    if (write(signalPipe[1], &byte, 1) < 0) {
        // The pipe is full: an earlier signal is still waiting to be handled, which suffices.
    }
    errno = saved;
}

} // namespace

// The signals that end a session are turned into a call on the GUI thread: the handler only
// writes the signal's number into a pipe, which a socket notifier watches.
class BApplication::SignalWatch {
public:
    explicit SignalWatch(BApplication* app) {
        if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [app] {
            unsigned char byte = 0;
            int last = 0;
            while (read(signalPipe[0], &byte, 1) == 1)
                last = byte;
            if (last) app->QuitOnSignal(last);
        });
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : kEndingSignals)
            sigaction(signal, &action, nullptr);
    }
    ~SignalWatch() {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        for (int signal : kEndingSignals)
            sigaction(signal, &action, nullptr);
        delete notifier;
    }

private:
    QSocketNotifier* notifier = nullptr;
};

// The desktop knows the program by its .desktop entry, so the signature is not kept.
BApplication::BApplication(const char* /*signature*/) : BLooper("application") {
    ensureQtApplication();
    be_app = this;
    signalWatch = new SignalWatch(this);
}

BApplication::~BApplication() {
    delete otherCopies; // the socket goes with it
    delete signalWatch;
    if (be_app == this) be_app = nullptr;
}

bool BApplication::SendToRunningCopy(const char* signature, const BMessage& message) {
    return othercopies::Send(othercopies::SocketPath(signature), message);
}

void BApplication::AcceptFromOtherCopies(const char* signature, std::vector<uint32> codes) {
    if (otherCopies) return;
    otherCopies = othercopies::Listen(othercopies::SocketPath(signature), std::move(codes),
                                      [this](BMessage& message) { PostMessage(&message); });
}

void BApplication::QuitOnSignal(int) {
    Quit();
}

thread_id BApplication::Run() {
    const std::vector<std::string>& words = commandLine();
    BMessage refs(B_REFS_RECEIVED);
    for (size_t i = 1; i < words.size(); i++) {
        entry_ref ref(AbsolutePath(words[i]).c_str());
        refs.AddRef("refs", &ref);
    }
    if (!refs.IsEmpty()) PostMessage(&refs);
    QCoreApplication::exec();
    return 0;
}

void BApplication::Quit() {
    QCoreApplication::exit(0);
}

bool BApplication::QuitRequested() {
    std::vector<BLooper*> others;
    for (BLooper* l : Loopers())
        if (l != this) others.push_back(l);
    for (BLooper* l : others)
        if (!l->QuitRequested()) return false;
    for (BLooper* l : others)
        l->Quit();
    return true;
}

void BApplication::RefsReceived(BMessage*) {}

void BApplication::DispatchMessage(BMessage* message, BHandler* target) {
    if (message->what == B_REFS_RECEIVED && target == this)
        RefsReceived(message);
    else
        BLooper::DispatchMessage(message, target);
}

std::string BApplication::ProgramFile() {
    if (!programFileOverride().empty()) return programFileOverride();
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n <= 0 ? "" : std::string(buffer, size_t(n));
}

void BApplication::SetDocuments(const std::vector<std::string>& paths) {
    std::vector<std::string> words{"vindara"};
    words.insert(words.end(), paths.begin(), paths.end());
    commandLineOverride() = std::move(words);
}

void SetCommandLineForTesting(std::vector<std::string> words) {
    commandLineOverride() = std::move(words);
}

void SetProgramFileForTesting(const char* path) {
    programFileOverride() = path ? path : "";
}
