// The program as a process of its own, in a home of its own: killed at any moment while
// it answers, two of them on one store, one removing what the other keeps, and a whole
// exercise that must write nothing.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "progress/sqlite_database.h"
#include "tests/progress/progress_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The environment of a desktop session whose home and data lie in folder.
std::vector<std::string> SessionIn(const TempFolder& folder) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string text = *variable;
    if (text.rfind("HOME=", 0) == 0 || text.rfind("XDG_", 0) == 0 || text.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
    variables.push_back(text);
  }
  fs::create_directories(folder / "home");
  fs::create_directories(folder / "run");
  fs::permissions(folder / "run", fs::perms::owner_all);
  variables.push_back("HOME=" + folder / "home");
  variables.push_back("XDG_RUNTIME_DIR=" + folder / "run");
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  return variables;
}

// The driver started in the folder of the shipped lexicon, its output read line by line.
class Driver {
 public:
  Driver(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int pipe[2];
    if (::pipe(pipe) != 0) ADD_FAILURE() << "pipe";
    std::vector<char*> argv = {const_cast<char*>(QUIRBEL_PROGRESS_DRIVER)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipe[1], STDOUT_FILENO);
      close(pipe[0]);
      close(pipe[1]);
      if (chdir(QUIRBEL_LEXICON_FOLDER) == 0) execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(pipe[1]);
    output_ = fdopen(pipe[0], "r");
  }
  ~Driver() {
    if (pid_ > 0) Kill();
    if (output_) fclose(output_);
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // The next line, without its end; empty at the end of the output.
  std::optional<std::string> Line() {
    char* line = nullptr;
    std::size_t size = 0;
    const ssize_t length = getline(&line, &size, output_);
    std::optional<std::string> text;
    if (length > 0) text = std::string(line, static_cast<std::size_t>(length) - (line[length - 1] == '\n'));
    std::free(line);
    return text;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }
  // The exit status, or -1 when it did not exit by itself.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
};

std::string StoreIn(const TempFolder& folder) { return folder / "home/.local/share/Quirbel2/progress.sqlite"; }

std::int64_t StoredAnswers(const std::string& store) {
  if (!fs::exists(store)) return 0;
  return Database::Open(store).QueryInteger("SELECT count(*) FROM answers");
}

// Every path under root, files and folders.
std::vector<std::string> Everything(const fs::path& root) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    found.push_back(entry.path().lexically_relative(root).string());
  return found;
}

TEST(ProgressProcess, KilledAtAnyMomentEveryAnswerShownJudgedIsStored) {
  TempFolder folder;
  const std::vector<std::string> session = SessionIn(folder);
  const std::string store = StoreIn(folder);
  std::mt19937 random(20240315);
  std::int64_t shown = 0;
  for (int run = 0; run < 24; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    Driver driver({"answer", "0"}, session);
    // Killed during the start, right after a verdict, or somewhere in the next answer.
    const int lines = static_cast<int>(random() % 12);
    for (int line = 0; line < lines; ++line) {
      const std::optional<std::string> text = driver.Line();
      ASSERT_TRUE(text) << "the driver ended early";
      ASSERT_EQ(text->rfind("answered ", 0), 0u) << *text;
      ++shown;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (lines == 0 ? 300000 : 4000)));
    driver.Kill();
    EXPECT_GE(StoredAnswers(store), shown);
    if (fs::exists(store)) {
      EXPECT_EQ(Database::Open(store).QueryText("PRAGMA integrity_check"), "ok");
    }
  }
  EXPECT_GT(shown, 0);
}

TEST(ProgressProcess, TwoProgramsAtOnceBothRecordEveryAnswer) {
  TempFolder folder;
  const std::vector<std::string> session = SessionIn(folder);
  constexpr int kAnswers = 150;
  Driver first({"answer", std::to_string(kAnswers)}, session);
  Driver second({"answer", std::to_string(kAnswers)}, session);
  for (Driver* driver : {&first, &second}) {
    int answered = 0;
    while (const std::optional<std::string> line = driver->Line()) {
      EXPECT_EQ(line->rfind("answered ", 0), 0u) << *line;  // no box, no lock error
      ++answered;
    }
    EXPECT_EQ(answered, kAnswers);
    EXPECT_EQ(driver->Wait(), 0);
  }
  EXPECT_EQ(StoredAnswers(StoreIn(folder)), 2 * kAnswers);
}

TEST(ProgressProcess, AProgramWhoseProgressAnotherRemovedIsToldOnceAndWritesNoMore) {
  TempFolder folder;
  const std::vector<std::string> session = SessionIn(folder);
  const std::string store = StoreIn(folder);
  Driver keeping({"answer", "0"}, session);
  for (int answer = 0; answer < 3; ++answer) ASSERT_TRUE(keeping.Line());
  Driver removing({"remove"}, session);
  while (const std::optional<std::string> line = removing.Line()) ADD_FAILURE() << *line;
  EXPECT_EQ(removing.Wait(), 0);
  ASSERT_FALSE(fs::exists(store));

  // What it printed before the removal waits in the pipe; after being told it goes on
  // answering.
  std::vector<std::string> told;
  for (int line = 0, after = 0; line < 100000 && after < 200; ++line) {
    const std::optional<std::string> text = keeping.Line();
    ASSERT_TRUE(text) << "the driver ended early";
    if (text->rfind("answered ", 0) != 0) told.push_back(*text);
    if (!told.empty()) ++after;
  }
  keeping.Kill();
  EXPECT_EQ(told, std::vector<std::string>{"dialog: Fortschrëtt | De Fortschrëtt kann net méi gespäichert ginn (" +
                                           store + " gouf geläscht). Den Exercice geet weider. | error"});
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(store + suffix)) << suffix;
}

TEST(ProgressProcess, WithoutTheSettingAWholeExerciseWritesNothing) {
  TempFolder folder;
  const std::vector<std::string> session = SessionIn(folder);
  Driver driver({"whole"}, session);
  while (driver.Line()) {
  }
  EXPECT_EQ(driver.Wait(), 0);
  EXPECT_EQ(Everything(folder.Path()), (std::vector<std::string>{"home", "run"}));
}

}  // namespace
