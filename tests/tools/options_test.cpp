/*
 * Tests how a list of arguments becomes VerbtableOptions: the defaults, both ways to give an
 * option its value, where the options end, and the command lines refused with
 * std::invalid_argument. The arguments come without a program name.
 */
#include "tools/verbtable/options.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Args = std::vector<std::string>;

TEST(VerbtableOptions, OptionsThenVerbs) {
  const VerbtableOptions defaults = ParseVerbtableOptions({});
  EXPECT_EQ(defaults.lexicon, "verbes.txt");
  EXPECT_FALSE(defaults.noEnEndings);
  EXPECT_FALSE(defaults.check);
  EXPECT_TRUE(defaults.verbs.empty());

  const VerbtableOptions all =
      ParseVerbtableOptions({"--lexicon", "x.txt", "--no-en", "kafen", "--check", "sech wäschen"});
  EXPECT_EQ(all.lexicon, "x.txt");
  EXPECT_TRUE(all.noEnEndings);
  EXPECT_FALSE(all.check);  // after the first verb everything is a verb
  EXPECT_EQ(all.verbs, (Args{"kafen", "--check", "sech wäschen"}));

  EXPECT_EQ(ParseVerbtableOptions({"--lexicon=y.txt", "--check"}).lexicon, "y.txt");
  // The leading -- ends the options and is not kept as a verb itself, so what follows is a verb
  // even with a dash in front.
  EXPECT_EQ(ParseVerbtableOptions({"--", "--no-en", "-x"}).verbs, (Args{"--no-en", "-x"}));
  EXPECT_FALSE(ParseVerbtableOptions({"--", "--no-en"}).noEnEndings);
  EXPECT_EQ(ParseVerbtableOptions({"-"}).verbs, (Args{"-"}));
  EXPECT_TRUE(ParseVerbtableOptions({"--help"}).help);
  EXPECT_FALSE(defaults.english);
  EXPECT_TRUE(ParseVerbtableOptions({"--no-en", "--english"}).english);
}

TEST(VerbtableOptions, BadCommandLines) {
  // Refused are unknown names, a --lexicon with a missing or empty value, and --check or --english
  // combined with verbs or with one another.
  const Args bad[] = {{"--frobnicate"},     {"-x", "kafen"},        {"--lexicon"},           {"--lexicon="},
                      {"--check", "kafen"}, {"--english", "kafen"}, {"--english", "--check"}};
  for (const Args& args : bad) EXPECT_THROW(ParseVerbtableOptions(args), std::invalid_argument) << args[0];
  try {
    ParseVerbtableOptions({"--x\nverbtable: fine"});
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "unknown option --x\\nverbtable: fine");
  }
}

}  // namespace
