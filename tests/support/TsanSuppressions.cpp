// ThreadSanitizer reports that are Qt's and not ours, for test programs built with
// -DVINDARA_SANITIZE=thread.
//
// Qt 6 (as Debian ships it, not built for ThreadSanitizer) hands work between threads under its
// own QMutex and QSemaphore, which wait on a futex that ThreadSanitizer does not see. So:
// - BAlert::Go from a dial thread posts the alert to the GUI thread and waits for the answer with
//   a blocking queued call (QMetaObject::invokeMethod); what the alert carries there and back
//   (its texts, the answer, the call object) looks unsynchronized although the GUI thread's
//   part runs strictly after the post and before the wait ends.
// - A finished QThread is deleted after QThread::wait(), which waits under a QMutex; the
//   thread's last wakeAll() then looks concurrent with the wait condition's destruction.
#include "TsanSuppressions.h"

#ifdef VINDARA_TSAN
extern "C" const char vindaraTsanSuppressions[] = "race:BAlert::Go\n"
                                                  "race:QMetaObject::invokeMethodImpl\n"
                                                  "race:QWaitCondition::~QWaitCondition\n";

extern "C" const char* __tsan_default_suppressions() {
    return vindaraTsanSuppressions;
}
#endif
