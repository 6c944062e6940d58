#include "progress/form_codes.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Every person a question asks has a code of its own that reads back as that person: a
// code shared by two persons would merge their schedules, one that reads back as another
// would ask the wrong form. The codes are written out: stores keep them for good.
TEST(FormCodes, EachPersonHasAFixedCodeThatReadsBack) {
  struct Case {
    const char* number;
    int person;
    const char* gender;
    const char* code;
  };
  const Case cases[] = {
      {"", 0, "", ""},
      {"singulier", 1, "", "1s"},
      {"singulier", 2, "", "2s"},
      {"singulier", 3, "m", "3sm"},
      {"singulier", 3, "f", "3sf"},
      {"singulier", 3, "n", "3sn"},
      {"pluriel", 1, "", "1p"},
      {"pluriel", 2, "", "2p"},
      {"pluriel", 3, "", "3p"},
  };
  std::set<std::string> codes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(PersonCode(c.number, c.person, c.gender), c.code);
    EXPECT_TRUE(codes.insert(c.code).second);
    const std::optional<CodedPerson> back = PersonOfCode(c.code);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Number, c.number);
    EXPECT_EQ(back->Person, c.person);
    EXPECT_EQ(back->Gender, c.gender);
  }
  for (const char* none : {"1", "4s", "0s", "1x", "3sx", "3sff", "s1", " 1s"}) EXPECT_FALSE(PersonOfCode(none)) << none;
}

TEST(FormCodes, EachTenseHasAFixedCodeThatReadsBack) {
  const std::pair<const char*, const char*> tenses[] = {
      {"Partizip", "participle"}, {"Perfekt", "perfect"}, {"Plusquamperfekt", "pluperfect"}};
  for (const auto& [tense, code] : tenses) {
    EXPECT_EQ(TenseCode(tense), code);
    EXPECT_EQ(TenseOfCode(code), tense);
  }
  EXPECT_EQ(TenseCode("Futur"), "");
  EXPECT_FALSE(TenseOfCode("Perfekt"));
  EXPECT_FALSE(TenseOfCode(""));
}

}  // namespace
