/*
 * Checks the reading of the verb list, whose fields stand in fixed columns, from single lines up
 * to whole files. LexiconLines cuts bytes into numbered lines, ParseVerbLine cuts one line into a
 * TVerb0 by counting characters, and ParseVerbList does this for all lines that are neither empty
 * nor comments. LoadVerbList adds the file: it refuses what is not a regular file within the size
 * limit and reports failures as runtime_error. The fixture gives these file tests a folder of
 * their own.
 */
#include "lexicon/verb_list.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/fixture_line.h"
#include "tests/support/peak_memory.h"

namespace fs = std::filesystem;

namespace {

// The eight code characters are, by position, the kind, the reflexive case, two that are not read
// here, the auxiliary, the prefix type, another unread one and the participle type.
const std::string kafen = FixtureLine("kafen", "    H  T", "kaufen", "acheter");
const std::string unstraichen = FixtureLine("un-sträichen", "    HS M", "anstreichen", "peindre", "gestrach");

// Collects the lines as LexiconLines cuts them and checks on the way that they are numbered from 1
// without gaps. The texts are copied because the same line object is filled again by the next
// call.
std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  LexiconLine line;
  for (LexiconLines reader(bytes); reader.Next(line);) {
    EXPECT_EQ(line.number, lines.size() + 1);
    lines.emplace_back(line.text);
  }
  return lines;
}

class LexiconFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("verb_list_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Removing a file needs write and search permission on its folder, not on the file, so the
    // file that a test made unreadable goes too.
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }
  // Returns the path, so that writing and loading fit in one expression. The stream is closed
  // before the return, and the bytes are complete on reading.
  std::string Write(const std::string& bytes, const std::string& name = "verbes.txt") {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Returns the message of a failed load, or "no error", so that a case can compare one string.
  std::string ErrorOf(const std::string& path) {
    try {
      LoadVerbList(path);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }
  fs::path dir_;
};

TEST_F(LexiconFile, ReadsEntriesInOrderSkippingCommentsAndEmptyLines) {
  // The second "kafen" stands behind a "#" and must not appear as an entry.
  const TVerbs0 verbs = LoadVerbList(Write("# header\n\n" + kafen + "\n#" + kafen + "\n" + unstraichen + "\n\n"));
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[0].Infinitive, "kafen");
  // A blank code is kept as one blank and is not trimmed to nothing; the empty string means that
  // the line ended before the column.
  EXPECT_EQ(verbs[0].Kind, " ");
  EXPECT_EQ(verbs[0].ReflexiveCase, " ");
  EXPECT_EQ(verbs[0].PrefixType, " ");
  EXPECT_EQ(verbs[0].Auxiliary, "H");
  EXPECT_EQ(verbs[0].ParticipleType, "T");
  EXPECT_EQ(verbs[0].German, "kaufen");
  EXPECT_EQ(verbs[0].French, "acheter");
  // "-" stands for a participle that was not read, which is the case for type "T".
  EXPECT_EQ(verbs[0].Participle, "-");
  EXPECT_EQ(verbs[1].Infinitive, "un-sträichen");
  EXPECT_EQ(verbs[1].PrefixType, "S");
  EXPECT_EQ(verbs[1].Auxiliary, "H");
  EXPECT_EQ(verbs[1].ParticipleType, "M");
  EXPECT_EQ(verbs[1].Participle, "gestrach");
}

TEST_F(LexiconFile, AcceptsEveryLineEnd) {
  const std::string ends[] = {"\n", "\r", "\r\n"};
  for (const std::string& end : ends) {
    const TVerbs0 verbs = LoadVerbList(Write("#c" + end + kafen + end + end + unstraichen));
    ASSERT_EQ(verbs.size(), 2u);
    EXPECT_EQ(verbs[0].French, "acheter");
    EXPECT_EQ(verbs[1].Participle, "gestrach");  // no terminator on the last line
  }
  // A lone CR followed by a LF-ended line is two line ends, not one CR LF.
  EXPECT_EQ(Lines("a\r\rb\n\nc"), (std::vector<std::string>{"a", "", "b", "", "c"}));
  // A terminator ends its line and does not open another: no empty line follows the last one.
  EXPECT_EQ(Lines("a\r\n"), std::vector<std::string>{"a"});
}

TEST_F(LexiconFile, EmptyAndMissingFiles) {
  EXPECT_TRUE(LoadVerbList(Write("")).empty());
  EXPECT_TRUE(LoadVerbList(Write("\n\r\n# only a comment\n")).empty());
  // Unlike a missing side file, a missing verb list is an error.
  EXPECT_EQ(ErrorOf((dir_ / "nothing.txt").string()), "File not found");
  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(ErrorOf((dir_ / "folder").string()), "Is a directory");
}

// Each is refused at once: nothing blocks, nothing is read without end.
TEST_F(LexiconFile, OnlyARegularFileUpToTheLimitIsRead) {
  struct Case {
    const char* what;
    std::function<std::string(const fs::path&)> make;  // makes the file, returns its path
    std::string error;
  };
  const Case cases[] = {
      {"FIFO",
       [](const fs::path& dir) {
         // No writer ever opens this FIFO, so a plain open for reading would wait forever.
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         return (dir / "fifo").string();
       },
       "Not a regular file"},
      {"endless device",
       [](const fs::path& dir) {
         // The link is followed, and the device behind it decides. It has no end, so reading until
         // the end would never finish.
         fs::create_symlink("/dev/zero", dir / "zero");
         return (dir / "zero").string();
       },
       "Not a regular file"},
      {"socket",
       [](const fs::path& dir) {
         // bind creates the socket file, and the file stays when the descriptor is closed. Opening
         // it fails in the system call itself, which is why the expected text is a system message
         // and not "Not a regular file".
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (dir / "socket").string();
         // The address was zeroed and the last byte is not written, so the path stays terminated.
         std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
         EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
         return path;
       },
       "No such device or address"},
      {"one byte above the limit",
       [](const fs::path& dir) {
         std::ofstream(dir / "huge.txt").close();
         fs::resize_file(dir / "huge.txt", kLexiconByteLimit + 1);  // sparse: costs no disk
         return (dir / "huge.txt").string();
       },
       "File too large: a lexicon holds at most 16 MiB"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.make(dir_)), c.error) << c.what;

  // Exactly the limit is still accepted. The entry ends at its line feed, so the NULs that fill up
  // the file form a second line, which counts as an entry.
  fs::resize_file(Write(kafen + "\n"), kLexiconByteLimit);
  EXPECT_EQ(LoadVerbList((dir_ / "verbes.txt").string()).size(), 2u);  // the NULs are one more line
}

// Peak memory follows what is kept, not the number of lines: here nothing is kept.
TEST_F(LexiconFile, EmptyLinesCostNothingOnceRead) {
  for (const std::string end : {"\n", "\r", "\r\n"}) {
    std::string bytes;
    // Fills the file to just below the limit: with line ends of one byte that is more than 16
    // million empty lines, with CR LF half as many.
    for (std::size_t n = 0; n + end.size() <= kLexiconByteLimit - 4096; n += end.size()) bytes += end;
    const std::string path = Write(bytes);
    const auto size = static_cast<long long>(bytes.size());
    // Gives up the buffer, which clear() would keep. Its size has to be noted before.
    bytes = std::string();
    const std::optional<long long> growth = PeakGrowthOf([&] { EXPECT_TRUE(LoadVerbList(path).empty()); });
    if (!growth) GTEST_SKIP() << "no peak memory figures on this system";
    // Twice the file's size leaves room for its bytes and as much again. A record kept for each
    // line would go far beyond that: 16 bytes for every one-byte line end are already sixteen
    // times the file.
    EXPECT_LT(*growth, 2 * size) << "line end of " << end.size() << " bytes: " << *growth << " bytes at the peak";
  }
}

TEST_F(LexiconFile, UnreadableFileGivesTheSystemText) {
  const std::string path = Write(kafen);
  fs::permissions(path, fs::perms::none);
  if (::geteuid() != 0) {
    EXPECT_EQ(ErrorOf(path), "Permission denied");
    return;
  }
  // Root reads every file, so the read is tried by an unprivileged child.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The group is given up first, because a process that has given up its user may no longer
    // change its group.
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && ErrorOf(path) == "Permission denied" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child exits with 0 only if it became unprivileged and then got the expected message. A
  // child ended by a signal fails the first half of the condition.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(ParseVerbLine, ColumnsCountCharacters) {
  // ë takes one column: Kind is the 21st character, the 22nd byte.
  const TVerb0 verb = ParseVerbLine(FixtureLine("ëmbauen", "PD  HS M", "umbauen", "transformer", "ëmgebaut  "));
  EXPECT_EQ(verb.Infinitive, "ëmbauen");
  EXPECT_EQ(verb.Kind, "P");
  EXPECT_EQ(verb.ReflexiveCase, "D");
  EXPECT_EQ(verb.Auxiliary, "H");
  EXPECT_EQ(verb.PrefixType, "S");
  EXPECT_EQ(verb.ParticipleType, "M");
  EXPECT_EQ(verb.German, "umbauen");
  EXPECT_EQ(verb.French, "transformer");
  EXPECT_EQ(verb.Participle, "ëmgebaut");

  // Fields filled to their last column with letters of two bytes leave no blanks between them to
  // hide a wrong cut. The infinitive has 20 columns but 40 bytes, so a cut by bytes would end it
  // after 10 letters. Type "T" leaves the "x" unread.
  const TVerb0 wide = ParseVerbLine(
      FixtureLine("ääääääääääääääääääää", "-A  H- T", "öööööööööööööööööööö", "ééééééééééééééééééééééééé", "x"));
  EXPECT_EQ(wide.Infinitive, "ääääääääääääääääääää");
  EXPECT_EQ(wide.Kind, "-");
  EXPECT_EQ(wide.German, "öööööööööööööööööööö");
  EXPECT_EQ(wide.French, "ééééééééééééééééééééééééé");
  EXPECT_EQ(wide.Participle, "-");
}

TEST(ParseVerbLine, CodesAndTextsAsTheyCome) {
  struct Case {
    std::string line;
    // Listed in the order of TVerb0, where the auxiliary comes after the other three codes,
    // although the line has it before the prefix type.
    TVerb0 expected;
  };
  // Thirty blanks reach beyond the code columns, which is why those codes are blanks and not
  // empty. Both ë and é begin with the byte C3 in UTF-8, so the two cut codes look alike. In the
  // last case the mark replaces the "k", which keeps all later columns in place; its literal is
  // split because the letters of "afen" would be read as hex digits.
  const Case cases[] = {
      // a line of blanks is an entry with blank codes
      {std::string(30, ' '), {"", " ", " ", " ", " ", " ", "", "", "-"}},
      // a line that ends before the code columns gives empty codes
      {"kafen", {"kafen", "", "", "", "", "", "", "", "-"}},
      {" #kafen", {" #kafen", "", "", "", "", "", "", "", "-"}},
      // "m" is not "M": no participle is read
      {FixtureLine("fueren", "    S  m", "fahren", "conduire", "gefuer"),
       {"fueren", " ", " ", " ", "S", "m", "fahren", "conduire", "-"}},
      // "T" ignores text beyond column 75
      {FixtureLine("kafen", "    H  T", "kaufen", "acheter", "gekaaft"),
       {"kafen", " ", " ", " ", "H", "T", "kaufen", "acheter", "-"}},
      // "M" on a line that ends at column 75 stores the empty participle
      {FixtureLine("fueren", "    S  M", "fahren", "conduire"),
       {"fueren", " ", " ", " ", "S", "M", "fahren", "conduire", ""}},
      // a code of two bytes is cut to its first byte
      {FixtureLine("kafen", "ë   H  é", "kaufen", "acheter"),
       {"kafen", "\xC3", " ", " ", "H", "\xC3", "kaufen", "acheter", "-"}},
      // a tab stays in a gloss, leading blanks stay, trailing blanks go
      {FixtureLine("kafen", "    H  T", " kau\tfen", "  acheter"),
       {"kafen", " ", " ", " ", "H", "T", " kau\tfen", "  acheter", "-"}},
      // "I" takes the rest of the line, however long
      {FixtureLine("sinn", "    S  I", "sein", "être", "gewiescht op an of  "),
       {"sinn", " ", " ", " ", "S", "I", "sein", "être", "gewiescht op an of"}},
      // a byte-order mark counts as the first character
      {"\xEF\xBB\xBF" + kafen.substr(1),
       {"\xEF\xBB\xBF"
        "afen",
        " ", " ", " ", "H", "T", "kaufen", "acheter", "-"}},
  };
  for (const Case& c : cases) {
    const TVerb0 verb = ParseVerbLine(c.line);
    EXPECT_EQ(verb.Infinitive, c.expected.Infinitive) << c.line;
    EXPECT_EQ(verb.Kind, c.expected.Kind) << c.line;
    EXPECT_EQ(verb.ReflexiveCase, c.expected.ReflexiveCase) << c.line;
    EXPECT_EQ(verb.PrefixType, c.expected.PrefixType) << c.line;
    EXPECT_EQ(verb.Auxiliary, c.expected.Auxiliary) << c.line;
    EXPECT_EQ(verb.ParticipleType, c.expected.ParticipleType) << c.line;
    EXPECT_EQ(verb.German, c.expected.German) << c.line;
    EXPECT_EQ(verb.French, c.expected.French) << c.line;
    EXPECT_EQ(verb.Participle, c.expected.Participle) << c.line;
  }
}

TEST(ParseVerbList, HugeLinesAndInvalidBytes) {
  // The participle of type "I" has no upper width: the 1 MiB of "x" must come back whole, without
  // the two blanks behind it.
  const std::string huge = FixtureLine("fueren", "    S  I", "fahren", "conduire", std::string(1 << 20, 'x') + "  ");
  // The second line is nothing but lead bytes without their second byte, and a lone CR ends it.
  const TVerbs0 verbs = ParseVerbList(huge + "\n" + std::string(300000, '\xC3') + "\r");
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[0].Participle, std::string(1 << 20, 'x'));
  EXPECT_EQ(verbs[1].Infinitive, std::string(20, '\xC3'));  // each stray byte is one column
  // The 21st stray byte. Columns are found in invalid text as well, and the line is not refused.
  EXPECT_EQ(verbs[1].Kind, "\xC3");
  EXPECT_EQ(verbs[1].French, std::string(25, '\xC3'));
}

TEST(TrimTrailingBlanks, OnlyU0020Counts) {
  // Trimming ends at the first character from the right that is not U+0020: "a \t " loses its last
  // blank and keeps the one before the tab. The no-break space is text and stays.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"   ", ""},
      {"kafen  ", "kafen"},
      {" kafen", " kafen"},
      {"a\t", "a\t"},
      {"a\xC2\xA0", "a\xC2\xA0"},
      {"a \t ", "a \t"},
      {"ë ", "ë"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TrimTrailingBlanks(text), expected) << text;
}

}  // namespace
