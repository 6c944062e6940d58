/*
 * Checks how a verb list and its side file become one VerbLexicon, and how a second list is added
 * to it. LoadVerbLexicon gives the entries the persons of the side file and passes what it has to
 * report to a callback; the fixture collects these texts in told_. SecondList puts off reading
 * until Load is called and keeps its problems until they are taken, while JoinedLexicons merges
 * two lexicons already in memory. A timed test at the end guards the cost of parsing one very long
 * field.
 */
#include "lexicon/verb_lexicon.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "lexicon/second_list.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "# side\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\n";
const std::string kLexicon = FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen") + "\n" +
                             FixtureLine("ent-stoen", "--  SI I", "entstehen", "naître", "entstanen") + "\n";

class VerbLexiconFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("verb_lexicon_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Replaces a file of the same name, which lets a loop write one side file after another. Binary
  // mode keeps the bytes as given, and the stream is closed before the function returns.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // Empties told_ first, so that it holds the messages of this load alone, also when the load
  // throws.
  VerbLexicon Load(const std::string& name = "verbes.txt") {
    told_.clear();
    return LoadVerbLexicon((dir_ / name).string(), [this](const std::string& text) { told_.push_back(text); });
  }
  fs::path dir_;
  std::vector<std::string> told_;
};

TEST_F(VerbLexiconFiles, TheEntriesTakeTheirSideFilesPersonsAndNothingIsTold) {
  Write("verbes.txt", kLexicon);
  // The empty persons field of "goen" gives every person, "3s 3p" limits "ent-stoen" to the third
  // person.
  Write("verbes-extra.tsv", kHeader + "goen\tgaang\tto go\t\t\nent-stoen\t\tto arise\t\t3s 3p\n");
  const VerbLexicon lexicon = Load();
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(lexicon.Verbs.size(), 2u);
  EXPECT_EQ(lexicon.Verbs[0].Persons, kEveryPerson);
  EXPECT_EQ(lexicon.Verbs[1].Persons, PersonBit(1, 3) | PersonBit(2, 3));
  EXPECT_EQ(FindVerbExtras(lexicon.Extras, "goen")->Participles, std::vector<std::string>{"gaang"});

  // Without a side file: the entries alone, every person, and nothing to tell.
  fs::remove(dir_ / "verbes-extra.tsv");
  EXPECT_EQ(Load().Verbs.size(), 2u);
  EXPECT_TRUE(told_.empty());
}

// A side file that is there but malformed is named once, with its first faulty line; its
// well-formed rows still count.
TEST_F(VerbLexiconFiles, AMalformedSideFileIsToldOnce) {
  // line is the first faulty line, the one the message must name; rows is how many rows are kept
  // all the same.
  struct Case {
    const char* what;
    std::string side;
    std::size_t line;
    std::size_t rows;
  };
  const Case cases[] = {
      {"binary",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0\n\xFF\xFE\n",
                   14),
       1, 0},
      {"no header", "goen\tgaang\tto go\t\t\n", 1, 0},
      {"only comments", "# side\n\n", 2, 0},
      {"wrong columns", kHeader + "goen\tgaang\tto go\nent-stoen\t\t\t\t3s 3p\n", 3, 1},
      {"a fault in each row", kHeader + "goen\tgaang, gaang\t\t\t\nent-stoen\t\t\t\t3s 4s\n", 3, 0},
      {"not UTF-8", kHeader + "goen\tgaang\tto g\xF6\t\t\n", 3, 0},
  };
  Write("verbes.txt", kLexicon);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("verbes-extra.tsv", c.side);
    const VerbLexicon lexicon = Load();
    EXPECT_EQ(told_, std::vector<std::string>{MalformedSideFileMessage("verbes-extra.tsv", c.line)});
    EXPECT_EQ(lexicon.Extras.size(), c.rows);
    // A faulty side file never costs an entry of the verb list.
    EXPECT_EQ(lexicon.Verbs.size(), 2u);
  }
  EXPECT_EQ(MalformedSideFileMessage("verbes-mei-extra.tsv", 7),
            "D'Datei \"verbes-mei-extra.tsv\" ass feelerhaft (Zeil 7). Aner Partizipien aus dem Wierderbuch an "
            "englesch Iwwersetzunge kënnen dofir feelen.");
}

TEST_F(VerbLexiconFiles, EachFileIsNamedByItsOwnName) {
  Write("verbes-mei.txt", FixtureLine("gr\xE9nen", "--  H- T", "weinen", "pleurer") + "\n");
  fs::create_directory(dir_ / "verbes-mei-extra.tsv");
  Load("verbes-mei.txt");
  EXPECT_EQ(told_, (std::vector<std::string>{NotUtf8Message("verbes-mei.txt", {1, 3}),
                                             "verbes-mei-extra.tsv: Is a directory"}));
  // A missing verb list is the one failure here that throws. Load has emptied told_ by then, so
  // the check after it shows that nothing was told as well.
  EXPECT_THROW(Load("nothing.txt"), std::runtime_error);
  EXPECT_TRUE(told_.empty());
}

// Read once, whenever it is first wanted: what is wrong with it is handed out once, and
// a change to the file later is not seen.
TEST_F(VerbLexiconFiles, TheSecondListIsReadOnceAndItsProblemsHandedOutOnce) {
  // The first lexicon is built in memory and no verbes.txt is written. SecondList takes its path
  // to find the list beside it and to name it in a message.
  const VerbLexicon first = {{ParseVerbLine(FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen"))}, {}};
  Write("verbes-mei.txt", FixtureLine("ent-stoen", "--  SI I", "entstehen", "na\xC3\xAEtre", "entstanen") + "\n");
  Write("verbes-mei-extra.tsv", "no header\n");
  SecondList second(first, (dir_ / "verbes.txt").string());
  // Before Load there is nothing joined and nothing to report, although the faulty side file is
  // already there.
  EXPECT_EQ(second.Joined(), nullptr);
  EXPECT_TRUE(second.TakeProblems().empty());

  second.Load();
  ASSERT_NE(second.Joined(), nullptr);
  // Joined holds "goen" and "ent-stoen", Second just the one entry that was read.
  EXPECT_EQ(second.Joined()->Verbs.size(), 2u);
  EXPECT_EQ(second.Second().Verbs.size(), 1u);
  EXPECT_EQ(second.TakeProblems(), std::vector<std::string>{MalformedSideFileMessage("verbes-mei-extra.tsv", 1)});
  EXPECT_TRUE(second.TakeProblems().empty());

  // With the file gone, a second read would fail and leave a problem behind. Neither happens, so
  // the repeated Load does nothing.
  fs::remove(dir_ / "verbes-mei.txt");
  second.Load();
  EXPECT_EQ(second.Joined()->Verbs.size(), 2u);
  EXPECT_TRUE(second.TakeProblems().empty());

  SecondList missing(first, (dir_ / "verbes.txt").string());
  missing.Load();
  // A failed attempt counts as loaded and is not the same as having a list: whoever uses Joined
  // must still check it for null.
  EXPECT_TRUE(missing.IsLoaded());
  EXPECT_EQ(missing.Joined(), nullptr);
  EXPECT_EQ(missing.TakeProblems(),
            std::vector<std::string>{"D'Datei \"verbes-mei.txt\" kann net gelies ginn. Et ginn dofir nëmmen "
                                     "d'Verben aus \"verbes.txt\" gefrot."});
}

TEST(SecondListPathBeside, TheFolderOfTheLexicon) {
  EXPECT_EQ(SecondListPathBeside("verbes.txt"), "verbes-mei.txt");
  EXPECT_EQ(SecondListPathBeside("/usr/share/quirbel2/verbes.txt"), "/usr/share/quirbel2/verbes-mei.txt");
}

// The first list as it is, then the second's entries it does not hold; each entry keeps
// the extras of its own list.
TEST(JoinedLexicons, TheFirstListThenTheSecondsOthers) {
  // "goen" is in both lists with differing glosses, which shows whose entry and whose extras win.
  // "ginn" has no extras at all, and "op-ginn" must not be taken for it.
  VerbLexicon first;
  first.Verbs.resize(2);
  first.Verbs[0].Infinitive = "ginn";
  first.Verbs[1].Infinitive = "goen";
  first.Extras.emplace("goen", TVerbExtras({"gaang"}, "to go"));
  VerbLexicon second;
  second.Verbs.resize(3);
  second.Verbs[0].Infinitive = "op-ginn";
  second.Verbs[1].Infinitive = "goen";
  second.Verbs[1].German = "from the second list";
  second.Verbs[2].Infinitive = "ent-stoen";
  second.Verbs[2].Persons = PersonBit(1, 3);
  second.Extras.emplace("op-ginn", TVerbExtras({}, "to give up"));
  second.Extras.emplace("goen", TVerbExtras({}, "to walk"));

  const VerbLexicon joined = JoinedLexicons(first, second);
  std::vector<std::string> infinitives;
  for (const TVerb0& verb : joined.Verbs) infinitives.push_back(verb.Infinitive);
  EXPECT_EQ(infinitives, (std::vector<std::string>{"ginn", "goen", "op-ginn", "ent-stoen"}));
  // Position 1 is "goen" from the first list, whose German was left empty; the second list's text
  // must not have replaced it.
  EXPECT_EQ(joined.Verbs[1].German, "");
  EXPECT_EQ(joined.Verbs[3].Persons, PersonBit(1, 3));
  EXPECT_EQ(FindVerbExtras(joined.Extras, "goen")->English, "to go");
  EXPECT_EQ(FindVerbExtras(joined.Extras, "op-ginn")->English, "to give up");
  EXPECT_EQ(JoinedLexicons(first, {}).Verbs.size(), 2u);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. That test is
// nested because a compiler without __has_feature could not evaluate it in the same condition.
constexpr double kSlowdown = 5;  // the sanitizers' cost on every allocation and access
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kSlowdown = 5;
#else
constexpr double kSlowdown = 1;
#endif
#else
constexpr double kSlowdown = 1;
#endif

// A hostile side file costs no more than its length: 120,000 participles, and a field of
// 14 MB, each read at once (the square of the first took 10.7 s).
TEST(ParseVerbExtras, ReadsAHugeFieldInLinearTime) {
  // The small count would already be slow if each participle were compared with all before it. The
  // large one gives a field of 14,288,888 bytes, still below the 16 MiB limit.
  for (const std::size_t participles : {std::size_t{120'000}, std::size_t{1'400'000}}) {
    std::string field;
    // The longest piece is ", gi" with seven digits, 11 bytes, so the string does not grow while
    // it is filled.
    field.reserve(participles * 11);
    // The running number makes every participle different. One repeated form would be a fault, and
    // the whole row would be left out.
    for (std::size_t i = 0; i < participles; ++i) field += (i ? ", gi" : "gi") + std::to_string(i);
    // The clock starts once the field is built, and a steady clock is not moved by changes to the
    // system time.
    const auto start = std::chrono::steady_clock::now();
    const VerbExtras extras = ParseVerbExtras(kHeader + "goen\t" + field + "\tto go\t\t\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras.begin()->second.Participles.size(), participles);
    EXPECT_LT(seconds, 3.0 * kSlowdown) << participles << " participles, " << field.size() << " bytes";
  }
}

}  // namespace
