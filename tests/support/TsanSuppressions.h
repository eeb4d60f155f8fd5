// Included by the test programs that run threads, so that a ThreadSanitizer build links
// TsanSuppressions.cpp in (the linker takes an object from the support library only when
// something refers to it).
#pragma once

#if defined(__SANITIZE_THREAD__)
#define VINDARA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VINDARA_TSAN 1
#endif
#endif

#ifdef VINDARA_TSAN
// ThreadSanitizer's own library defines a weak __tsan_default_suppressions that would satisfy a
// reference to it, so the anchor is a symbol of ours.
extern "C" const char vindaraTsanSuppressions[];
[[gnu::used]] static const char* const keepTsanSuppressions = vindaraTsanSuppressions;
#endif
