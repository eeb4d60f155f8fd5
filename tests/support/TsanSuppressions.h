// ThreadSanitizer reports that are Qt's and not ours, for every test program (built with
// -DVINDARA_SANITIZE=thread); the shared test main includes it.
//
// Qt 6 (as Debian ships it, not built for ThreadSanitizer) hands work between threads under its
// own QMutex and QSemaphore, which wait on a futex that ThreadSanitizer does not see. So:
// - BAlert::Go from a dial thread posts the alert to the GUI thread and waits for the answer with
//   a blocking queued call (QMetaObject::invokeMethod); what the alert carries there and back
//   (its texts, the answer, the call object) looks unsynchronized although the GUI thread's
//   part runs strictly after the post and before the wait ends.
// - A finished QThread is deleted after QThread::wait(), which waits under a QMutex; the
//   thread's last wakeAll() then looks concurrent with the wait condition's destruction.
// - Qt's own thread pools (image conversions, the platform plugin) allocate and copy memory
//   from Qt code: those calls are taken as from any uninstrumented library.
// The alert's own hand-over between threads is made under a standard mutex, which
// ThreadSanitizer sees, so it needs no suppression.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define VINDARA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VINDARA_TSAN 1
#endif
#endif

#ifdef VINDARA_TSAN
// Kept even where unused, so that it stands in for ThreadSanitizer's own empty default.
extern "C" [[gnu::used]] inline const char* __tsan_default_suppressions() {
    return "race:QWaitCondition::~QWaitCondition\n"
           "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n";
}
// Some tests fork (death tests, the tools run as child processes) while Qt's threads run.
extern "C" [[gnu::used]] inline const char* __tsan_default_options() {
    return "die_after_fork=0";
}
#endif
