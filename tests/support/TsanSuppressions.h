// ThreadSanitizer reports that are Qt's and not ours, for the test programs that run threads
// (built with -DVINDARA_SANITIZE=thread). Include it in one of the program's test files or more.
//
// Qt 6 (as Debian ships it, not built for ThreadSanitizer) hands work between threads under its
// own QMutex and QSemaphore, which wait on a futex that ThreadSanitizer does not see. So:
// - BAlert::Go from a dial thread posts the alert to the GUI thread and waits for the answer with
//   a blocking queued call (QMetaObject::invokeMethod); what the alert carries there and back
//   (its texts, the answer, the call object) looks unsynchronized although the GUI thread's
//   part runs strictly after the post and before the wait ends.
// - A finished QThread is deleted after QThread::wait(), which waits under a QMutex; the
//   thread's last wakeAll() then looks concurrent with the wait condition's destruction.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define VINDARA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VINDARA_TSAN 1
#endif
#endif

#ifdef VINDARA_TSAN
// Inline, so that any number of test files may include it; kept even where unused, so that it
// stands in for ThreadSanitizer's own empty default.
extern "C" [[gnu::used]] inline const char* __tsan_default_suppressions() {
    return "race:BAlert::Go\n"
           "race:QMetaObject::invokeMethodImpl\n"
           "race:QWaitCondition::~QWaitCondition\n";
}
#endif
