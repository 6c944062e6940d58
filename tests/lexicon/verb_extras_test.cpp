/*
 * Follows the tab-separated side file from raw bytes to the entries that use it. ReadVerbExtras
 * hands rows and problems to two callbacks, which ReadAll gathers; ParseVerbExtras turns the same
 * bytes into a map that FindVerbExtras searches by infinitive. TakePersons then carries the
 * persons over to a verb list, and LoadVerbExtras puts the file system in front of the parsing. A
 * header row has to come before the data, and its columns decide how many fields a row must have.
 */
#include "lexicon/verb_extras.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "lexicon/verb_list.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader =
    "# the side file\n#\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\n";

// What one call of ReadVerbExtras handed out, rows and problems apart, each list in the order of
// the calls.
struct Read {
  std::vector<VerbExtrasRow> rows;
  std::vector<VerbExtrasProblem> problems;
};

// Runs the reader on bytes in memory. Both callbacks receive rvalues and move them into the
// result, which owns them once the reader has returned.
Read ReadAll(std::string_view bytes) {
  Read read;
  ReadVerbExtras(
      bytes, [&](VerbExtrasRow&& row) { read.rows.push_back(std::move(row)); },
      [&](VerbExtrasProblem&& problem) { read.problems.push_back(std::move(problem)); });
  return read;
}

TEST(ParseVerbExtras, RowsByInfinitive) {
  // Besides the field values, this covers what may stand between rows: a CR LF line end, an empty
  // line and a comment are all passed over without a problem.
  const VerbExtras extras = ParseVerbExtras(kHeader +
                                            "goen\tgaang\tto go\t\t\t\r\n"
                                            "\n"
                                            "# a comment between rows\n"
                                            "an-stoen\tagestan, ugestan\tto queue\t\t\t\n"
                                            "kafen\t\tto buy\t\t\t\n"
                                            "halen\t\t\t\t\t\n"
                                            "er-wächen\t\tto wake up\thunn\t\t\n"
                                            "falen\t\t\tsinn\t1s 3s 3p\t\n"
                                            "ent-stoen\t\t\t\t3s 3p\t\n"
                                            "stoen\t\t\t\t1s 2s 3s 1p 2p 3p\t\n"
                                            "ameséieren\t\tto enjoy oneself\t\t\tA\n"
                                            "passen\t\tto fit\t\t\tA 3s 3p\n"
                                            "verschreiwen\t\t\t\t\tD 1s 2s 3s 1p 2p 3p\n");
  // The checks below dereference the result of FindVerbExtras, which is null for an unknown
  // infinitive, so a wrong number of rows ends the test first.
  ASSERT_EQ(extras.size(), 11u);
  EXPECT_EQ(FindVerbExtras(extras, "goen")->OptionalReflexive, "");
  EXPECT_EQ(FindVerbExtras(extras, "ameséieren")->OptionalReflexive, "A");
  // The case letter alone means that the reflexive pronoun is possible in every person.
  EXPECT_EQ(FindVerbExtras(extras, "ameséieren")->OptionalReflexivePersons, kEveryPerson);
  EXPECT_EQ(FindVerbExtras(extras, "ameséieren")->English, "to enjoy oneself");
  EXPECT_EQ(FindVerbExtras(extras, "passen")->OptionalReflexive, "A");
  // "A 3s 3p" limits the reflexive use alone. The first argument of PersonBit is 1 for singular
  // and 2 for plural, the second is the person, so 3s is PersonBit(1, 3) and 3p is PersonBit(2,
  // 3).
  EXPECT_EQ(FindVerbExtras(extras, "passen")->OptionalReflexivePersons, PersonBit(1, 3) | PersonBit(2, 3));
  // The persons of the verb itself come from a column of their own, which is empty here and
  // therefore means all of them.
  EXPECT_EQ(FindVerbExtras(extras, "passen")->Persons, kEveryPerson);
  EXPECT_EQ(FindVerbExtras(extras, "verschreiwen")->OptionalReflexive, "D");
  // Spelling out all six persons gives the same mask as naming none.
  EXPECT_EQ(FindVerbExtras(extras, "verschreiwen")->OptionalReflexivePersons, kEveryPerson);
  EXPECT_EQ(FindVerbExtras(extras, "goen")->OtherAuxiliary, "");
  EXPECT_EQ(FindVerbExtras(extras, "goen")->Persons, kEveryPerson);
  // The file writes the auxiliary as a word, the row stores a code: "hunn" becomes "H" and "sinn"
  // becomes "S". An empty field stays empty.
  EXPECT_EQ(FindVerbExtras(extras, "er-wächen")->OtherAuxiliary, "H");
  EXPECT_EQ(FindVerbExtras(extras, "er-wächen")->English, "to wake up");
  EXPECT_EQ(FindVerbExtras(extras, "falen")->OtherAuxiliary, "S");
  EXPECT_EQ(FindVerbExtras(extras, "falen")->Persons, PersonBit(1, 1) | PersonBit(1, 3) | PersonBit(2, 3));
  EXPECT_EQ(FindVerbExtras(extras, "ent-stoen")->Persons, PersonBit(1, 3) | PersonBit(2, 3));
  EXPECT_EQ(FindVerbExtras(extras, "stoen")->Persons, kEveryPerson);
  EXPECT_EQ(FindVerbExtras(extras, "goen")->Participles, std::vector<std::string>{"gaang"});
  EXPECT_EQ(FindVerbExtras(extras, "goen")->English, "to go");
  // The separator is a comma and one blank, and neither is left in the stored forms.
  EXPECT_EQ(FindVerbExtras(extras, "an-stoen")->Participles, (std::vector<std::string>{"agestan", "ugestan"}));
  EXPECT_TRUE(FindVerbExtras(extras, "kafen")->Participles.empty());
  EXPECT_EQ(FindVerbExtras(extras, "kafen")->English, "to buy");
  EXPECT_EQ(FindVerbExtras(extras, "halen")->English, "");
  EXPECT_EQ(FindVerbExtras(extras, "astoen"), nullptr);  // as verbes.txt writes it, not as shown
}

// Each faulty row is reported on its own line and left out whole; the rows around it stay.
TEST(ReadVerbExtras, ReportsEachFaultyRowAndLeavesItOut) {
  // One row with a single fault and the text it must be reported with; what names the case in a
  // failure.
  struct Case {
    const char* what;
    std::string row;
    std::string problem;
  };
  // Columns count characters through the whole row, tabs included: "goen" takes 1 to 4, a tab 5,
  // "gaang" 6 to 10, a tab 11 and "to g" 12 to 15, so the Latin-1 byte is in column 16. Lists are
  // split strictly at their separator: "gaang,  gaangen" leaves " gaangen" with its blank, "gaang,
  // " leaves an empty last participle, and two blanks between persons leave an empty person. Outer
  // blanks are reported before the value is judged, so "sinn " is called a blank fault and not an
  // unknown auxiliary.
  const Case cases[] = {
      {"too few fields", "goen\tgaang\tto go\t\t",
       "5 fields, where a row has 6 separated by tabs: infinitive, participles, en, other_auxiliary, persons, "
       "optional_reflexive"},
      {"too many fields", "goen\tgaang\tto go\t\t\t\t",
       "7 fields, where a row has 6 separated by tabs: infinitive, participles, en, other_auxiliary, persons, "
       "optional_reflexive"},
      {"empty infinitive", "\tgaang\tto go\t\t\t", "empty infinitive"},
      {"blank around the infinitive", "goen \tgaang\tto go\t\t\t", "infinitive begins or ends with a blank"},
      {"blank around the gloss", "goen\tgaang\t to go\t\t\t", "en begins or ends with a blank"},
      {"comma without blank", "goen\tgaang,gaangen\tto go\t\t\t",
       "participle 'gaang,gaangen' holds a comma: separate participles with \", \""},
      {"two blanks", "goen\tgaang,  gaangen\tto go\t\t\t", "participle ' gaangen' begins or ends with a blank"},
      {"trailing separator", "goen\tgaang, \tto go\t\t\t",
       "empty participle: separate participles with \", \" and end with none"},
      {"twice the same", "goen\tgaang, gaang\tto go\t\t\t", "participle 'gaang' is given twice"},
      {"twice the same, far apart", "goen\tgaang, gaangen, gaange, gaang\tto go\t\t\t",
       "participle 'gaang' is given twice"},
      {"Latin-1", "goen\tgaang\tto g\xF6\t\t\t", "invalid UTF-8 byte in column 16"},
      {"escape", "goen\tga\x1B[1mang\tto go\t\t\t", "control character U+001B in column 8"},
      {"C1 control", "goen\tgaang\tto go\xC2\x85\t\t\t", "control character U+0085 in column 17"},
      {"decomposed letter", "wa\xCC\x88schen\tgewäsch\tto wash\t\t\t",
       "combining accent in column 3: write the letter precomposed (NFC)"},
      {"an auxiliary by its code", "goen\tgaang\tto go\tH\t\t", "other_auxiliary 'H' is neither hunn nor sinn"},
      {"a blank after the auxiliary", "goen\tgaang\tto go\tsinn \t\t", "other_auxiliary begins or ends with a blank"},
      {"an auxiliary's other form", "goen\tgaang\tto go\thu\t\t", "other_auxiliary 'hu' is neither hunn nor sinn"},
      {"an unknown person", "goen\tgaang\tto go\t\t3s 4s\t",
       "person '4s' is none of 1s 2s 3s 1p 2p 3p, separated by single blanks"},
      {"persons with a comma", "goen\tgaang\tto go\t\t3s, 3p\t",
       "person '3s,' is none of 1s 2s 3s 1p 2p 3p, separated by single blanks"},
      {"persons with two blanks", "goen\tgaang\tto go\t\t3s  3p\t",
       "person '' is none of 1s 2s 3s 1p 2p 3p, separated by single blanks"},
      {"persons out of order", "goen\tgaang\tto go\t\t3p 3s\t",
       "person '3s' is given twice or out of the order 1s 2s 3s 1p 2p 3p"},
      {"a person twice", "goen\tgaang\tto go\t\t3s 3s\t",
       "person '3s' is given twice or out of the order 1s 2s 3s 1p 2p 3p"},
      {"a blank after the persons", "goen\tgaang\tto go\t\t3s \t", "persons begins or ends with a blank"},
      {"a reflexive without its case", "goen\tgaang\tto go\t\t\t3s 3p",
       "optional_reflexive '3s 3p' begins with neither A nor D, the case of the reflexive pronoun"},
      {"a reflexive by its pronoun", "goen\tgaang\tto go\t\t\tmech",
       "optional_reflexive 'mech' begins with neither A nor D, the case of the reflexive pronoun"},
      {"a reflexive's case in lower case", "goen\tgaang\tto go\t\t\ta",
       "optional_reflexive 'a' begins with neither A nor D, the case of the reflexive pronoun"},
      {"a reflexive's case run into its persons", "goen\tgaang\tto go\t\t\tA3s",
       "optional_reflexive 'A3s' begins with neither A nor D, the case of the reflexive pronoun"},
      {"a reflexive's persons after two blanks", "goen\tgaang\tto go\t\t\tA  3s",
       "person '' is none of 1s 2s 3s 1p 2p 3p, separated by single blanks"},
      {"a reflexive's persons out of order", "goen\tgaang\tto go\t\t\tD 3p 1s",
       "person '1s' is given twice or out of the order 1s 2s 3s 1p 2p 3p"},
      {"a blank after the reflexive", "goen\tgaang\tto go\t\t\tA ", "optional_reflexive begins or ends with a blank"},
      {"second row", "goen\t\tto walk\t\t\t", "second row for 'goen', first on line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = ReadAll(kHeader + "goen\tgaang\tto go\t\t\t\n" + c.row + "\nkafen\t\tto buy\t\t\t\n");
    // One fault must give one problem, with no further complaint about the same row or its
    // neighbours.
    ASSERT_EQ(read.problems.size(), 1u) << read.problems.back().text;
    EXPECT_EQ(read.problems[0].line, 5u);
    EXPECT_EQ(read.problems[0].text, c.problem);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].infinitive, "goen");
    EXPECT_EQ(read.rows[0].extras.English, "to go");  // the first row of an infinitive counts
    EXPECT_EQ(read.rows[1].line, 6u);
  }
}

TEST(ReadVerbExtras, WithoutItsHeaderNoRowIsRead) {
  // A misspelt column, a set of four columns, a wrong last name and a data row in the header's
  // place are all refused. The header must match one of the accepted forms whole; a correct
  // beginning is not enough.
  for (const char* header :
       {"infinitive\tparticiples\tenglish", "infinitive\tparticiples\ten\tother_auxiliary",
        "infinitive\tparticiples\ten\tother_auxiliary\tpersons\treflexive", "goen\tgaang\tto go\t\t"}) {
    const Read wrong = ReadAll("# comment\n" + std::string(header) + "\ngoen\tgaang\tto go\t\t\n");
    ASSERT_EQ(wrong.problems.size(), 1u);
    EXPECT_EQ(wrong.problems[0].line, 2u);
    EXPECT_EQ(wrong.problems[0].text,
              "the header row must be "
              "\"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\toptional_reflexive\"; no row is read");
    EXPECT_TRUE(wrong.rows.empty());
  }

  // Without any line that could be a header the text differs: it says that the header is absent,
  // not that it is wrong.
  for (const std::string bytes : {"", "# only comments\n\n"}) {
    const Read none = ReadAll(bytes);
    ASSERT_EQ(none.problems.size(), 1u);
    EXPECT_EQ(none.problems[0].text,
              "no header row \"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\toptional_reflexive\"");
  }

  const Read bom = ReadAll("\xEF\xBB\xBF" + kHeader + "goen\tgaang\tto go\t\t\t\n");
  // The mark turns the comment into a line that is no header either.
  ASSERT_EQ(bom.problems.size(), 2u);
  EXPECT_EQ(bom.problems[0].text, "byte-order mark at the start of the file");
  EXPECT_EQ(bom.problems[0].line, 1u);
  EXPECT_EQ(bom.problems[1].line, 1u);
  EXPECT_TRUE(bom.rows.empty());
}

// A file of the earlier release, with three columns, keeps its second forms and glosses.
TEST(ReadVerbExtras, ReadsTheThreeColumnsOfTheEarlierRelease) {
  const Read read =
      ReadAll("# old\ninfinitive\tparticiples\ten\ngoen\tgaang\tto go\nhalen\tgehal\tto hold\t\t\nkafen\t\tto buy\n");
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].line, 4u);
  EXPECT_EQ(read.problems[0].text, "5 fields, where a row has 3 separated by tabs: infinitive, participles, en");
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].extras.Participles, std::vector<std::string>{"gaang"});
  // A column the file does not have reads like an empty field: every person, and no other
  // auxiliary.
  EXPECT_EQ(read.rows[0].extras.Persons, kEveryPerson);
  EXPECT_EQ(read.rows[0].extras.OtherAuxiliary, "");
  EXPECT_EQ(read.rows[1].extras.English, "to buy");
}

// A file of the release before, with five columns, keeps them all and has no optional
// reflexive.
TEST(ReadVerbExtras, ReadsTheFiveColumnsOfTheReleaseBefore) {
  // With five columns the field "A" at the end of the "halen" row is a sixth one and makes the row
  // faulty. It is not taken as an optional reflexive, since the header does not announce that
  // column.
  const Read read = ReadAll(
      "# before\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\n"
      "falen\tgefall\tto fall\thunn\t1s 3s 3p\nhalen\tgehal\tto hold\t\t\tA\nkafen\t\tto buy\t\t\n");
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].line, 4u);
  EXPECT_EQ(read.problems[0].text,
            "6 fields, where a row has 5 separated by tabs: infinitive, participles, en, other_auxiliary, persons");
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].extras.Participles, std::vector<std::string>{"gefall"});
  EXPECT_EQ(read.rows[0].extras.OtherAuxiliary, "H");
  EXPECT_EQ(read.rows[0].extras.Persons, PersonBit(1, 1) | PersonBit(1, 3) | PersonBit(2, 3));
  EXPECT_EQ(read.rows[0].extras.OptionalReflexive, "");
  EXPECT_EQ(read.rows[1].extras.English, "to buy");
}

TEST(TakePersons, EachEntryTheOnesOfItsRow) {
  TVerbs0 verbs(3);
  verbs[0].Infinitive = "ent-stoen";
  verbs[1].Infinitive = "goen";
  verbs[2].Infinitive = "kafen";
  verbs[2].Persons = PersonBit(1, 1);  // from an earlier side file
  // Each entry is set anew from the map. "goen" has a row with an empty persons field and "kafen"
  // has no row at all; both end with every person, so the mask left over on "kafen" must not
  // survive.
  TakePersons(verbs, ParseVerbExtras(kHeader + "ent-stoen\t\t\t\t3s 3p\t\ngoen\tgaang\tto go\t\t\t\n"));
  EXPECT_EQ(verbs[0].Persons, PersonBit(1, 3) | PersonBit(2, 3));
  EXPECT_EQ(verbs[1].Persons, kEveryPerson);
  EXPECT_EQ(verbs[2].Persons, kEveryPerson);
}

TEST(PersonsField, NamesThePersonsInTheirOrder) {
  // The reverse of reading: the full mask is written as an empty field, which reads back as the
  // full mask.
  EXPECT_EQ(PersonsField(kEveryPerson), "");
  // The order comes from the fixed sequence of persons and not from how the mask was put together:
  // 3p is named first here and still written last.
  EXPECT_EQ(PersonsField(PersonBit(2, 3) | PersonBit(1, 3)), "3s 3p");
  EXPECT_EQ(PersonsField(PersonBit(1, 1) | PersonBit(2, 2)), "1s 2p");
}

TEST(VerbExtrasPathBeside, TheFolderOfTheLexicon) {
  // The last extension of the file name gives way to "-extra.tsv": "list.v2.txt" becomes
  // "list.v2-extra.tsv", with its inner dot kept. A name without an extension just gets the
  // ending, and dots in a folder name are left alone.
  const std::pair<const char*, const char*> cases[] = {
      {"verbes.txt", "verbes-extra.tsv"},
      {"data/verbes.txt", "data/verbes-extra.tsv"},
      {"data/verbes-mei.txt", "data/verbes-mei-extra.tsv"},
      {"/usr/share/quirbel2/verbes.txt", "/usr/share/quirbel2/verbes-extra.tsv"},
      {"/lexicon", "/lexicon-extra.tsv"},
      {"a/b/other name.txt", "a/b/other name-extra.tsv"},
      {"a.d/list.v2.txt", "a.d/list.v2-extra.tsv"},
  };
  for (const auto& [lexicon, side] : cases) EXPECT_EQ(VerbExtrasPathBeside(lexicon), side) << lexicon;
}

// Gives each test an empty folder of its own and removes it afterwards.
class VerbExtrasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep test processes that run at the same time out of
    // each other's folders.
    dir_ = fs::temp_directory_path() / ("verb_extras_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Takes up a failed removal, which would otherwise throw out of TearDown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Returns the message of the runtime_error that loading throws, or "no error" if it returns.
  // Exceptions of other types are not caught and fail the test.
  std::string ErrorOf(const fs::path& path) {
    try {
      LoadVerbExtras(path.string());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }
  fs::path dir_;
};

TEST_F(VerbExtrasFile, MissingIsNoneOtherFailuresAreErrors) {
  // A missing side file is an ordinary state and gives an empty map, whereas the verb list itself
  // must exist.
  EXPECT_TRUE(LoadVerbExtras((dir_ / "verbes-extra.tsv").string()).empty());
  EXPECT_EQ(ErrorOf(dir_ / "verbes-extra.tsv"), "no error");

  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(dir_ / "verbes-extra.tsv", std::ios::binary) << kHeader << "goen\tgaang\tto go\t\t\t\n";
  EXPECT_EQ(LoadVerbExtras((dir_ / "verbes-extra.tsv").string()).size(), 1u);

  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(ErrorOf(dir_ / "folder"), "Is a directory");
  // Opening a FIFO for reading normally waits for a writer, and there is none here. A loader that
  // waited would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf(dir_ / "fifo"), "Not a regular file");
  std::ofstream(dir_ / "huge.tsv").close();
  // Growing an empty file gives it the size without writing the 16 MiB.
  fs::resize_file(dir_ / "huge.tsv", kLexiconByteLimit + 1);
  EXPECT_EQ(ErrorOf(dir_ / "huge.tsv"), "File too large: a lexicon holds at most 16 MiB");
}

}  // namespace
