/*
 * Checks with tables how a hyphenated infinitive becomes the spellings a learner may type, and how
 * note strings are cut into lines. The first table serves two functions at once, since a spelling
 * that TypedForms returns must also be accepted by MatchesTypedVerb. The second adds the refusals,
 * and the third stands apart from both.
 */
#include "lookup/typed_forms.h"

#include <gtest/gtest.h>

#include "lookup/memo_lines.h"

namespace {

TEST(TypedForms, HyphensGoAndTheFirstNBeforeOne) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"un-sträichen", {"unsträichen", "usträichen"}},
      {"kennen-léieren", {"kennenléieren", "kenneléieren"}},
      {"an-huelen", {"anhuelen", "ahuelen"}},
      {"op-maachen", {"opmaachen"}},
      {"a-b-c", {"abc"}},
      {"an-n-x", {"annx", "anx"}},  // only the first "n-" loses its n
      {"un-an-x", {"unanx", "uanx"}},
      {"n-abc", {"nabc", "abc"}},
      {"kafen", {"kafen"}},
      {"-", {""}},
      {"", {""}},
  };
  for (const auto& [infinitive, forms] : cases) {
    EXPECT_EQ(TypedForms(infinitive), forms) << infinitive;
    // Feeding the expected forms back keeps the generator and the matcher in step; for "-" this
    // means the empty string has to match.
    for (const std::string& form : forms) EXPECT_TRUE(MatchesTypedVerb(form, infinitive)) << form;
  }
}

// For "a-n-b" the forms are "anb" and, with the n before the hyphen gone, "ab"; one byte more or
// less is refused.
TEST(MatchesTypedVerb, ExactBytesOfEitherForm) {
  struct Case {
    std::string typed, infinitive;
    bool found;
  };
  const Case cases[] = {
      {"un-sträichen", "un-sträichen", false},  // a typed hyphen is not removed
      {"usträiche", "un-sträichen", false},
      {"usträichenn", "un-sträichen", false},
      {"Usträichen", "un-sträichen", false},
      {"ustraichen", "un-sträichen", false},
      {"uträichen", "un-sträichen", false},
      {"kafen ", "kafen", false},
      {"kafe", "kafen", false},
      {"", "kafen", false},
      {"kafen", "", false},
      {"ab", "a-n-b", true},
      {"anb", "a-n-b", true},
      {"a-b", "a-n-b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesTypedVerb(c.typed, c.infinitive), c.found) << c.typed;
}

// A break ends a line instead of opening one, so "a\r" gives one line and "a\r\r" two.
TEST(MemoLines, SplitAtEachBreakWithoutATrailingEmptyLine) {
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"a\r"}, {"a"}},
      {{"a"}, {"a"}},
      {{"a\rb\r\nc\nd"}, {"a", "b", "c", "d"}},
      {{"a\r\r"}, {"a", ""}},
      {{"a\n\r"}, {"a", ""}},  // LF then CR are two breaks
      {{"x", "y\r", "z"}, {"x", "y", "z"}},
      {{"\r\n"}, {""}},
      {{""}, {""}},
      {{}, {}},
  };
  for (const auto& [notes, lines] : cases) EXPECT_EQ(MemoLines(notes), lines) << notes.size();
}

}  // namespace
