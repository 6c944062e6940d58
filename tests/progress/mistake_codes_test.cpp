#include "progress/mistake_codes.h"

#include <gtest/gtest.h>
#include <set>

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

}  // namespace
