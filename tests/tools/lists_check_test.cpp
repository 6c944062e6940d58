/*
 * Runs a second verb list against a first one and compares the problems reported for it. Check
 * collects them through the callback as "line: text" strings, and whole vectors are compared, so a
 * missing, extra or reordered problem fails as well.
 */
#include "tools/verbtable/lists_check.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fixture_line.h"

namespace {

const std::string kFirst = "# first\n" + FixtureLine("ginn", "--  H- I", "geben", "donner", "ginn") + "\n" +
                           FixtureLine("un-sträichen", "--  HS M", "anstreichen", "peindre", "gestrach") + "\n";

std::vector<std::string> Check(const std::string& second) {
  std::vector<std::string> found;
  CheckListsApart(kFirst, second, "verbes.txt", [&](const LexiconProblem& problem) {
    found.push_back(std::to_string(problem.line) + ": " + problem.text);
  });
  return found;
}

TEST(CheckListsApart, NoEntryOfTheSecondListInTheFirstsPlace) {
  struct Case {
    const char* what;
    std::string second;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"apart", "# second\n" + FixtureLine("op-ginn", "--  HS I", "aufgeben", "abandonner", "ginn") + "\n", {}},
      {"an infinitive of both",
       FixtureLine("op-ginn", "--  HS I", "aufgeben", "abandonner", "ginn") + "\n" +
           FixtureLine("ginn", "--  H- I", "geben", "donner", "ginn") + "\n",
       {"2: 'ginn' is in verbes.txt too, on line 2"}},
      {"a typed text of the first list's entry",
       FixtureLine("usträichen", "--  H- M", "anstreichen", "peindre", "gestrach") + "\n",
       {"1: typing 'usträichen' finds this entry, not 'un-sträichen' from verbes.txt line 3"}},
      {"comments and empty lines are no entries", "#ginn\n\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.second), c.problems) << c.what;
}

}  // namespace
