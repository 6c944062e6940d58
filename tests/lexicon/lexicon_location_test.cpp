#include "lexicon/lexicon_location.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Here { Nothing, File, Fifo, DanglingLink };

struct Case {
  const char* name;
  Here here;               // what the working directory holds as verbes.txt
  bool installed;          // whether prefix/share/quirbel2/verbes.txt exists
  const char* programDir;  // relative to the prefix; empty: not known
  const char* expected;    // "installed": the installed copy
};

// A prefix with bin/ and share/quirbel2/, and a working directory of its own.
class LexiconLocation : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("lexicon_location_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "prefix/share/quirbel2");
    fs::create_directories(root_ / "work");
    previous_ = fs::current_path();
    fs::current_path(root_ / "work");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  fs::path root_, previous_;
};

TEST_P(LexiconLocation, WorkingDirectoryFirstThenTheInstalledCopy) {
  const Case& c = GetParam();
  switch (c.here) {
    case Here::Nothing:
      break;
    case Here::File:
      std::ofstream("verbes.txt") << "#\n";
      break;
    case Here::Fifo:
      ASSERT_EQ(::mkfifo("verbes.txt", 0600), 0);
      break;
    case Here::DanglingLink:
      fs::create_symlink("nowhere.txt", "verbes.txt");
      break;
  }
  const fs::path installed = root_ / "prefix/share/quirbel2/verbes.txt";
  if (c.installed) std::ofstream(installed) << "#\n";
  const std::string programDir = *c.programDir ? (root_ / "prefix" / c.programDir).string() : "";

  const std::string found = FindLexicon(programDir, "../share/quirbel2");
  EXPECT_EQ(found, std::string(c.expected) == "installed" ? installed.string() : c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LexiconLocation,
                         ::testing::Values(Case{"HereAndInstalled", Here::File, true, "bin", "verbes.txt"},
                                           Case{"OnlyInstalled", Here::Nothing, true, "bin", "installed"},
                                           // A program in a build tree has no share/ beside it.
                                           Case{"Neither", Here::Nothing, false, "bin", "verbes.txt"},
                                           // What stands here is the learner's, and is refused as such when it is read.
                                           Case{"FifoHere", Here::Fifo, true, "bin", "verbes.txt"},
                                           Case{"DanglingLinkHere", Here::DanglingLink, true, "bin", "verbes.txt"},
                                           Case{"ProgramFolderUnknown", Here::Nothing, true, "", "verbes.txt"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
