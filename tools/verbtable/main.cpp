// verbtable: the lexicon maintainers' view of what the conjugator and the lookup build.
//
// Every failure ends with a message on stderr and exit code 2: a bad command line, a
// lexicon that cannot be read, memory that runs out, output that cannot be written.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "check.h"
#include "extras_check.h"
#include "field_escape.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_lexicon.h"
#include "lexicon/verb_list.h"
#include "lists_check.h"
#include "lookup_blocks.h"
#include "options.h"
#include "table.h"

namespace {

constexpr int kFailure = 2;

int Fail(const std::string& what) {
  std::cerr << "verbtable: " << what << '\n';
  return kFailure;
}

// The side file beside the lexicon, nothing when it is missing. A failure to read it
// ends the command as one for the lexicon does, with the file's name.
std::optional<std::string> ReadSideFile(const std::string& lexicon) {
  const std::string path = VerbExtrasPathBeside(lexicon);
  try {
    return ReadVerbExtrasFile(path);
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(EscapedField(path) + ": " + failure.what());
  }
}

// The second list beside a lexicon named verbes.txt, nothing when there is none. A
// failure to read it ends the command as one for the lexicon does, with the file's name.
std::optional<std::pair<std::string, std::string>> ReadSecondList(const std::string& lexicon) {
  const std::size_t slash = lexicon.rfind('/');
  if (lexicon.substr(slash == std::string::npos ? 0 : slash + 1) != kLexiconFileName) return std::nullopt;
  const std::string path = SecondListPathBeside(lexicon);
  try {
    if (std::optional<std::string> bytes = ReadLexiconFileIfPresent(path)) return std::make_pair(path, *bytes);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(EscapedField(path) + ": " + failure.what());
  }
}

// Problems go out as they are found: a hostile file may have one in every column. A
// problem quotes the line's own text, escaped like every field; one of the side file
// names that file before its line, and so does one of a list given a name.
std::size_t CheckList(const std::string& path, const std::string& bytes, const std::string& name, bool& problems) {
  const auto print = [&](const std::string& file, std::size_t line, const std::string& text) {
    problems = true;
    std::cout << file << line << ": " << EscapedField(text) << '\n';
  };
  const std::size_t entries =
      CheckLexicon(bytes, [&](const LexiconProblem& problem) { print(name, problem.line, problem.text); });
  if (const std::optional<std::string> side = ReadSideFile(path)) {
    const std::string sidePath = EscapedField(VerbExtrasPathBeside(path)) + ":";
    CheckVerbExtras(bytes, *side, [&](const ExtrasProblem& problem) {
      print(problem.file == ProblemFile::SideFile ? sidePath : name, problem.line, problem.text);
    });
  }
  return entries;
}

// The lexicon and, beside verbes.txt, the second list, each with its side file, and that
// the two lists stay apart.
int RunCheck(const std::string& path, const std::string& bytes) {
  bool problems = false;
  const std::size_t entries = CheckList(path, bytes, "", problems);
  const std::optional<std::pair<std::string, std::string>> second = ReadSecondList(path);
  std::size_t secondEntries = 0;
  if (second) {
    const std::string name = EscapedField(second->first) + ":";
    secondEntries = CheckList(second->first, second->second, name, problems);
    CheckListsApart(bytes, second->second, std::string(kLexiconFileName), [&](const LexiconProblem& problem) {
      problems = true;
      std::cout << name << problem.line << ": " << EscapedField(problem.text) << '\n';
    });
  }
  if (problems) return 1;
  std::cout << EscapedField(path) << ": " << entries << " entries, no problems found\n";
  if (second) std::cout << EscapedField(second->first) << ": " << secondEntries << " entries, no problems found\n";
  return 0;
}

int RunTable(const VerbtableOptions& options, const std::string& bytes) {
  if (!options.english) {
    WriteConjugationTable(ParseVerbList(bytes), options.noEnEndings, std::cout);
    return 0;
  }
  const std::optional<std::string> side = ReadSideFile(options.lexicon);
  const VerbExtras extras = side ? ParseVerbExtras(*side) : VerbExtras();
  WriteConjugationTable(ParseVerbList(bytes), options.noEnEndings, std::cout, &extras);
  return 0;
}

int Run(const VerbtableOptions& options) {
  if (options.help) {
    std::cout << kVerbtableUsage << '\n';
    return 0;
  }
  std::string bytes;
  try {
    bytes = ReadLexiconFile(options.lexicon);
  } catch (const std::runtime_error& error) {
    return Fail(EscapedField(options.lexicon) + ": " + error.what());  // one line, whatever its name
  }
  errno = 0;  // from here on, an error number is that of a failed write
  if (options.check) return RunCheck(options.lexicon, bytes);
  if (!options.verbs.empty()) {
    WriteLookupBlocks(ParseVerbList(bytes), options.verbs, options.noEnEndings, std::cout);
    return 0;
  }
  return RunTable(options, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  VerbtableOptions options;
  try {
    options = ParseVerbtableOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "verbtable: " << error.what() << '\n' << kVerbtableUsage << '\n';
    return kFailure;
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  }
  // Checked first: with no stdout, the lexicon would be opened as descriptor 1.
  if (::fcntl(STDOUT_FILENO, F_GETFL) == -1) return Fail(std::string("standard output: ") + std::strerror(errno));

  int status = 0;
  try {
    status = Run(options);
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  std::cout.flush();
  if (!std::cout)
    return Fail(std::string("cannot write the output: ") + (errno ? std::strerror(errno) : "write error"));
  return status;
}
