#include "progress/mistake_codes.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Each kind is stored under a name of its own and read back as itself, the ones to come
// included: a kind without a name would be counted as another mistake.
TEST(MistakeCodes, EveryKindHasANameOfItsOwn) {
  std::set<std::string> names;
  for (int kind = 0; kind <= static_cast<int>(MistakeKind::Other); ++kind) {
    const std::string name = MistakeCode(static_cast<MistakeKind>(kind));
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(MistakeOfCode(name), static_cast<MistakeKind>(kind)) << name;
  }
  EXPECT_FALSE(MistakeOfCode("no such kind"));
}

// A stored text of codes is read whatever it holds: each kind once, unknown names and
// stray blanks passed over, so that no answer counts a kind twice.
TEST(MistakeCodes, ReadsAStoredTextOfCodesSafely) {
  const std::pair<const char*, std::vector<MistakeKind>> cases[] = {
      {"", {}},
      {"n-rule", {MistakeKind::NRule}},
      {"pronoun auxiliary participle", {MistakeKind::Pronoun, MistakeKind::Auxiliary, MistakeKind::Participle}},
      {"participle  bogus participle ", {MistakeKind::Participle}},
      {"Partizip, n-Regel", {}},
  };
  for (const auto& [text, kinds] : cases) EXPECT_EQ(MistakesOfCodes(text), kinds) << text;
  Diagnosis diagnosis;
  diagnosis.Kinds = {MistakeKind::Pronoun, MistakeKind::AuxiliaryForm, MistakeKind::Blanks};
  EXPECT_EQ(MistakeCodes(diagnosis), "pronoun auxiliary-form blanks");
}

}  // namespace
