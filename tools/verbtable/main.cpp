// verbtable: the lexicon maintainers' view of what the conjugator and the lookup build.

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "check.h"
#include "lexicon/verb_list.h"
#include "lookup_blocks.h"
#include "options.h"
#include "table.h"

namespace {

int RunCheck(const std::string& path, const std::string& bytes) {
  const LexiconCheck check = CheckLexicon(bytes);
  for (const LexiconProblem& problem : check.problems) std::cout << problem.line << ": " << problem.text << '\n';
  if (!check.problems.empty()) return 1;
  std::cout << path << ": " << check.entries << " entries, no problems found\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  VerbtableOptions options;
  try {
    options = ParseVerbtableOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "verbtable: " << error.what() << '\n' << kVerbtableUsage << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << kVerbtableUsage << '\n';
    return 0;
  }

  std::string bytes;
  try {
    bytes = ReadLexiconFile(options.lexicon);
  } catch (const std::exception& error) {
    std::cerr << "verbtable: " << options.lexicon << ": " << error.what() << '\n';
    return 2;
  }
  if (options.check) return RunCheck(options.lexicon, bytes);
  if (!options.verbs.empty()) {
    WriteLookupBlocks(ParseVerbList(bytes), options.verbs, options.noEnEndings, std::cout);
    return 0;
  }
  WriteConjugationTable(ParseVerbList(bytes), options.noEnEndings, std::cout);
  return 0;
}
