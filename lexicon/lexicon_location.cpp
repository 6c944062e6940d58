#include "lexicon_location.h"

#include <filesystem>
#include <system_error>

namespace {

// Also a dangling link or a FIFO: what stands there is what the learner put there.
bool SomethingAt(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string FindLexicon(const std::string& programFolder, const std::string& installedFolder) {
  const std::string here = "verbes.txt";
  if (SomethingAt(here) || programFolder.empty()) return here;
  const std::filesystem::path installed = std::filesystem::path(programFolder) / installedFolder / here;
  return SomethingAt(installed) ? installed.lexically_normal().string() : here;
}
