/*
 * Checks how an infinitive becomes its shown text: the first hyphen goes, a final n before it
 * yields to the n-rule, and kind "P" alone puts "sech " in front, even of nothing.
 */
#include "engine/display_infinitive.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayInfinitive, ResolvesFirstHyphenAndShowsSech) {
  struct Case {
    std::string infinitive, kind, shown;
  };
  const Case cases[] = {
      {"un-sträichen", "-", "usträichen"},
      {"an-huelen", "", "anhuelen"},
      {"kennen-léieren", " ", "kenneléieren"},
      {"wäschen", "P", "sech wäschen"},
      {"wäschen", "p", "wäschen"},
      {"a-b-c", "", "ab-c"},
      {"op-maachen", "P", "sech opmaachen"},
      {"-sinn", "", "sinn"},
      {"an-", "", "an"},
      {"", "P", "sech "},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayInfinitive(c.infinitive, c.kind), c.shown) << c.infinitive;
}

}  // namespace
