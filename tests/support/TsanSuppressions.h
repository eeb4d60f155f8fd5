// ThreadSanitizer settings for every test program built with -DVINDARA_SANITIZE=thread; the
// shared test main includes this header.
//
// Qt 6, as Debian ships it, is not built for ThreadSanitizer, and its QMutex and QSemaphore
// wait on futexes that ThreadSanitizer does not see. So work that Qt hands between threads
// under them looks unsynchronized. What is left out, each by its name:
// - Qt's own worker threads, which run Qt's code only and never the program's, are not
//   watched at all (see prctl below): its thread pool ("Thread (pooled)"), on which Qt GUI
//   fills, converts and scales large images while the GUI thread waits for the result; the
//   file dialog's "QFileInfoGatherer", which reads folders for the file panels; and Qt
//   Network's "QNetworkAccessManager thread", which does the HTTP work of requests made on
//   other threads; and, in a program on a real X display, "QXcbEventQueue", which reads the X
//   server's events for the GUI thread, and "QDBusConnection", which carries the session bus
//   (the desktop's menu and accessibility services). The program starts none of them and
//   hands them nothing but copies.
// - QWaitCondition: a finished QThread is deleted after QThread::wait(), which waits under a
//   QMutex; the thread's last wakeAll() then looks concurrent with the wait condition's end.
// - GLib, Qt's event loop on Linux: a thread's loop is woken through an eventfd that its own
//   thread made, which ThreadSanitizer takes for a race on the descriptor; and the keyring is
//   reached through libsecret, GIO and GObject, which run D-Bus threads of their own. The
//   program hands them only copies of its texts. (tests/support/tsan-programs.supp says the
//   same for the programs that tests start as processes of their own.)
// The program's own hand-overs between threads (looper queues, alerts from other threads, the
// dial threads' gates) use standard mutexes, which ThreadSanitizer sees; they need nothing here.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define VINDARA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VINDARA_TSAN 1
#endif
#endif

#ifdef VINDARA_TSAN
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>
#include <sys/prctl.h>

extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

// Unwatches the calling thread until it ends (ThreadSanitizer wants every ignore ended).
inline void UnwatchThisThread() {
    struct Unwatched {
        Unwatched() { __tsan_ignore_thread_begin(); }
        ~Unwatched() { __tsan_ignore_thread_end(); }
    };
    thread_local Unwatched unwatched;
}

// Kept even where unused, so that it stands in for ThreadSanitizer's own empty default.
extern "C" [[gnu::used]] inline const char* __tsan_default_suppressions() {
    return "race:QWaitCondition::~QWaitCondition\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libsecret-1.so.0\n";
}
// Some tests fork (death tests, the tools run as child processes) while Qt's threads run.
extern "C" [[gnu::used]] inline const char* __tsan_default_options() {
    return "die_after_fork=0";
}

// Qt names each thread as it starts, from the thread itself: a thread of Qt's pool is left
// unwatched from its first step on. Everything else is passed on to the system's prctl.
extern "C" [[gnu::used]] inline int prctl(int option, ...) {
    va_list args;
    va_start(args, option);
    unsigned long arg2 = va_arg(args, unsigned long), arg3 = va_arg(args, unsigned long),
                  arg4 = va_arg(args, unsigned long), arg5 = va_arg(args, unsigned long);
    va_end(args);
    if (option == PR_SET_NAME && arg2) {
        const char* name = reinterpret_cast<const char*>(arg2);
        for (const char* qtThread : {"Thread (pooled)", "QFileInfoGatherer",
                                     "QNetworkAccessManager", "QXcbEventQueue", "QDBusConnection"})
            if (std::strncmp(name, qtThread, std::strlen(qtThread)) == 0) UnwatchThisThread();
    }
    using Prctl = int (*)(int, ...);
    static Prctl next = reinterpret_cast<Prctl>(dlsym(RTLD_NEXT, "prctl"));
    return next(option, arg2, arg3, arg4, arg5);
}
#endif
