// The application object: the looper that starts the desktop session of the process and runs
// its event loop. Documents named on the command line arrive as one B_REFS_RECEIVED message
// once Run has started.
#pragma once

#include <string>
#include <vector>

#include <Entry.h>
#include <Looper.h>

class BApplication : public BLooper {
public:
    explicit BApplication(const char* signature);
    ~BApplication() override;

    // Runs the event loop until the application quits.
    thread_id Run();
    // Ends Run; the object itself lives on until its owner deletes it.
    void Quit() override;
    // Called on the GUI thread as soon as the process is asked to end by SIGTERM, SIGINT or
    // SIGHUP (a logout, a kill, Ctrl+C), also while an alert waits for its answer: the place to
    // keep what must not be lost, without asking anything. The default ends Run, which then
    // returns as after a quit; alerts still open return as if cancelled.
    virtual void QuitOnSignal(int signal);
    // Asks every window whether it may close, and closes them all when they agree.
    bool QuitRequested() override;
    virtual void RefsReceived(BMessage* message);
    void DispatchMessage(BMessage* message, BHandler* target) override;

    // The path of the program file; "" when it cannot be found.
    static std::string ProgramFile();

    // Copies of the program (by signature) for one user: a later copy can hand a message to
    // the copy already running (the first that called AcceptFromOtherCopies and still runs)
    // instead of opening a window of its own. False when no running copy took it. Works
    // before any application object exists.
    static bool SendToRunningCopy(const char* signature, const BMessage& message);
    // Takes messages from later copies: those whose code is in codes reach MessageReceived;
    // any other is dropped. Does nothing when another copy takes them already.
    void AcceptFromOtherCopies(const char* signature, std::vector<uint32> codes);

    // The documents Run hands over, in place of the words of the process's command line: the
    // program picks its documents out of its own arguments.
    static void SetDocuments(const std::vector<std::string>& paths);

private:
    class SignalWatch;
    SignalWatch* signalWatch;
    class QLocalServer* otherCopies = nullptr;
};

extern BApplication* be_app;
