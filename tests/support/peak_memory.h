#pragma once
// How much memory a piece of work needs at its peak: the growth of the process's
// resident high-water mark while it runs (Linux, /proc/self).

#include <fstream>
#include <functional>
#include <malloc.h>
#include <optional>
#include <string>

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

// Bytes that work added to the peak, or nothing where the peak cannot be reset.
inline std::optional<long long> PeakGrowthOf(const std::function<void()>& work) {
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
}
