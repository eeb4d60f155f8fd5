#include <Application.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include <AppDefs.h>
#include <Message.h>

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

QStringList commandLine() {
    if (commandLineOverride().empty()) return QCoreApplication::arguments();
    QStringList words;
    for (const std::string& w : commandLineOverride()) words << QString::fromStdString(w);
    return words;
}

// QApplication keeps pointers to argc and argv for its whole life, so they live here.
struct CommandLine {
    int argc = 0;
    std::vector<std::string> words;
    std::vector<char*> argv;

    CommandLine() {
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t start = 0; start < all.size();) {
            size_t end = all.find('\0', start);
            if (end == std::string::npos) end = all.size();
            words.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        if (words.empty()) words.push_back("vindara");
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        argc = int(words.size());
    }
};

void ensureQtApplication() {
    if (QCoreApplication::instance()) return;
    static CommandLine commandLine;
    new QApplication(commandLine.argc, commandLine.argv.data());
}

} // namespace

BApplication::BApplication(const char* signature)
    : BLooper("application"), signature(signature ? signature : "") {
    ensureQtApplication();
    be_app = this;
}

BApplication::~BApplication() {
    if (be_app == this) be_app = nullptr;
}

thread_id BApplication::Run() {
    QStringList args = commandLine();
    BMessage refs(B_REFS_RECEIVED);
    for (qsizetype i = 1; i < args.size(); i++) {
        entry_ref ref(QFileInfo(args[i]).absoluteFilePath().toLocal8Bit().constData());
        refs.AddRef("refs", &ref);
    }
    if (!refs.IsEmpty()) PostMessage(&refs);
    QCoreApplication::exec();
    return 0;
}

void BApplication::Quit() { QCoreApplication::exit(0); }

bool BApplication::QuitRequested() {
    std::vector<BLooper*> others;
    for (BLooper* l : Loopers())
        if (l != this) others.push_back(l);
    for (BLooper* l : others)
        if (!l->QuitRequested()) return false;
    for (BLooper* l : others) l->Quit();
    return true;
}

void BApplication::RefsReceived(BMessage*) {}

void BApplication::DispatchMessage(BMessage* message, BHandler* target) {
    if (message->what == B_REFS_RECEIVED && target == this)
        RefsReceived(message);
    else
        BLooper::DispatchMessage(message, target);
}

status_t BApplication::GetAppInfo(app_info* info) const {
    if (!info) return B_BAD_VALUE;
    std::string path = programFileOverride();
    if (path.empty()) {
        char buffer[4096];
        ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0) return B_ERROR;
        path.assign(buffer, size_t(n));
    }
    info->ref = entry_ref(path.c_str());
    info->signature = signature;
    return B_OK;
}

void BApplication::SetCommandLineForTesting(std::vector<std::string> words) {
    commandLineOverride() = std::move(words);
}

void BApplication::SetProgramFileForTesting(const char* path) {
    programFileOverride() = path ? path : "";
}
