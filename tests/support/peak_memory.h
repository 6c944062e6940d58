#pragma once
// How much memory a piece of work needs at its peak: the growth of the process's
// resident high-water mark while it runs (Linux, /proc/self).

#include <fstream>
#include <functional>
#include <malloc.h>
#include <optional>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIRBEL_PEAKS_UNDER_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUIRBEL_PEAKS_UNDER_ASAN
#endif

// The resident high-water mark in bytes, or nothing where /proc does not give it.
inline std::optional<long long> ResidentPeakBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long long kilobytes = 0;
  while (status >> key) {
    if (key == "VmHWM:" && status >> kilobytes) return kilobytes * 1024;
    status.ignore(1 << 20, '\n');
  }
  return std::nullopt;
}

// Bytes that work added to the peak, or nothing where the peak cannot be reset or
// says nothing: AddressSanitizer keeps freed memory aside, resident, for a while.
inline std::optional<long long> PeakGrowthOf(const std::function<void()>& work) {
#ifdef QUIRBEL_PEAKS_UNDER_ASAN
  (void)work;
  return std::nullopt;
#else
  // Large blocks then always come from mmap and go back when freed, so the work cannot
  // reuse memory that an earlier test freed but kept resident, unseen by the mark.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Writing 5 resets the high-water mark to the current resident size.
  if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) return std::nullopt;
  const std::optional<long long> before = ResidentPeakBytes();
  work();
  const std::optional<long long> after = ResidentPeakBytes();
  if (!before || !after) return std::nullopt;
  return *after - *before;
#endif
}
