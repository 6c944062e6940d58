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

const std::string kHeader = "# the side file\n#\ninfinitive\tparticiples\ten\n";

struct Read {
  std::vector<VerbExtrasRow> rows;
  std::vector<VerbExtrasProblem> problems;
};

Read ReadAll(std::string_view bytes) {
  Read read;
  ReadVerbExtras(
      bytes, [&](VerbExtrasRow&& row) { read.rows.push_back(std::move(row)); },
      [&](VerbExtrasProblem&& problem) { read.problems.push_back(std::move(problem)); });
  return read;
}

TEST(ParseVerbExtras, RowsByInfinitive) {
  const VerbExtras extras = ParseVerbExtras(kHeader +
                                            "goen\tgaang\tto go\r\n"
                                            "\n"
                                            "# a comment between rows\n"
                                            "an-stoen\tagestan, ugestan\tto queue\n"
                                            "kafen\t\tto buy\n"
                                            "halen\t\t\n");
  ASSERT_EQ(extras.size(), 4u);
  EXPECT_EQ(FindVerbExtras(extras, "goen")->Participles, std::vector<std::string>{"gaang"});
  EXPECT_EQ(FindVerbExtras(extras, "goen")->English, "to go");
  EXPECT_EQ(FindVerbExtras(extras, "an-stoen")->Participles, (std::vector<std::string>{"agestan", "ugestan"}));
  EXPECT_TRUE(FindVerbExtras(extras, "kafen")->Participles.empty());
  EXPECT_EQ(FindVerbExtras(extras, "kafen")->English, "to buy");
  EXPECT_EQ(FindVerbExtras(extras, "halen")->English, "");
  EXPECT_EQ(FindVerbExtras(extras, "stoen"), nullptr);
  EXPECT_EQ(FindVerbExtras(extras, "astoen"), nullptr);  // as verbes.txt writes it, not as shown
}

// Each faulty row is reported on its own line and left out whole; the rows around it stay.
TEST(ReadVerbExtras, ReportsEachFaultyRowAndLeavesItOut) {
  struct Case {
    const char* what;
    std::string row;
    std::string problem;
  };
  const Case cases[] = {
      {"too few fields", "goen\tgaang", "2 fields, where a row has 3 separated by tabs: infinitive, participles, en"},
      {"too many fields", "goen\tgaang\tto go\t",
       "4 fields, where a row has 3 separated by tabs: infinitive, participles, en"},
      {"empty infinitive", "\tgaang\tto go", "empty infinitive"},
      {"blank around the infinitive", "goen \tgaang\tto go", "infinitive begins or ends with a blank"},
      {"blank around the gloss", "goen\tgaang\t to go", "en begins or ends with a blank"},
      {"comma without blank", "goen\tgaang,gaangen\tto go",
       "participle 'gaang,gaangen' holds a comma: separate participles with \", \""},
      {"two blanks", "goen\tgaang,  gaangen\tto go", "participle ' gaangen' begins or ends with a blank"},
      {"trailing separator", "goen\tgaang, \tto go",
       "empty participle: separate participles with \", \" and end with none"},
      {"twice the same", "goen\tgaang, gaang\tto go", "participle 'gaang' is given twice"},
      {"Latin-1", "goen\tgaang\tto g\xF6", "invalid UTF-8 byte in column 16"},
      {"escape", "goen\tga\x1B[1mang\tto go", "control character U+001B in column 8"},
      {"C1 control", "goen\tgaang\tto go\xC2\x85", "control character U+0085 in column 17"},
      {"decomposed letter", "wa\xCC\x88schen\tgewäsch\tto wash",
       "combining accent in column 3: write the letter precomposed (NFC)"},
      {"second row", "goen\t\tto walk", "second row for 'goen', first on line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = ReadAll(kHeader + "goen\tgaang\tto go\n" + c.row + "\nkafen\t\tto buy\n");
    ASSERT_EQ(read.problems.size(), 1u) << read.problems[1].text;
    EXPECT_EQ(read.problems[0].line, 5u);
    EXPECT_EQ(read.problems[0].text, c.problem);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].infinitive, "goen");
    EXPECT_EQ(read.rows[0].extras.English, "to go");  // the first row of an infinitive counts
    EXPECT_EQ(read.rows[1].line, 6u);
  }
}

TEST(ReadVerbExtras, WithoutItsHeaderNoRowIsRead) {
  const Read wrong = ReadAll("# comment\ninfinitive\tparticiples\tenglish\ngoen\tgaang\tto go\n");
  ASSERT_EQ(wrong.problems.size(), 1u);
  EXPECT_EQ(wrong.problems[0].line, 2u);
  EXPECT_EQ(wrong.problems[0].text, "the header row must be \"infinitive\\tparticiples\\ten\"; no row is read");
  EXPECT_TRUE(wrong.rows.empty());

  for (const std::string bytes : {"", "# only comments\n\n"}) {
    const Read none = ReadAll(bytes);
    ASSERT_EQ(none.problems.size(), 1u);
    EXPECT_EQ(none.problems[0].text, "no header row \"infinitive\\tparticiples\\ten\"");
  }

  const Read bom = ReadAll("\xEF\xBB\xBF" + kHeader + "goen\tgaang\tto go\n");
  // The mark turns the comment into a line that is no header either.
  ASSERT_EQ(bom.problems.size(), 2u);
  EXPECT_EQ(bom.problems[0].text, "byte-order mark at the start of the file");
  EXPECT_EQ(bom.problems[0].line, 1u);
  EXPECT_EQ(bom.problems[1].line, 1u);
  EXPECT_TRUE(bom.rows.empty());
}

TEST(VerbExtrasPathBeside, TheFolderOfTheLexicon) {
  const std::pair<const char*, const char*> cases[] = {
      {"verbes.txt", "verbes-extra.tsv"},
      {"data/verbes.txt", "data/verbes-extra.tsv"},
      {"/usr/share/quirbel2/verbes.txt", "/usr/share/quirbel2/verbes-extra.tsv"},
      {"/lexicon", "/verbes-extra.tsv"},
      {"a/b/other name.txt", "a/b/verbes-extra.tsv"},
  };
  for (const auto& [lexicon, side] : cases) EXPECT_EQ(VerbExtrasPathBeside(lexicon), side) << lexicon;
}

class VerbExtrasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("verb_extras_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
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
  EXPECT_TRUE(LoadVerbExtras((dir_ / "verbes-extra.tsv").string()).empty());
  EXPECT_EQ(ErrorOf(dir_ / "verbes-extra.tsv"), "no error");

  std::ofstream(dir_ / "verbes-extra.tsv", std::ios::binary) << kHeader << "goen\tgaang\tto go\n";
  EXPECT_EQ(LoadVerbExtras((dir_ / "verbes-extra.tsv").string()).size(), 1u);

  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(ErrorOf(dir_ / "folder"), "Is a directory");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf(dir_ / "fifo"), "Not a regular file");
  std::ofstream(dir_ / "huge.tsv").close();
  fs::resize_file(dir_ / "huge.tsv", kLexiconByteLimit + 1);
  EXPECT_EQ(ErrorOf(dir_ / "huge.tsv"), "File too large: a lexicon holds at most 16 MiB");
}

}  // namespace
