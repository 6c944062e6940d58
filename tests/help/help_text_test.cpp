#include "help/help_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace {

bool AllOf(const std::string& line, char c) { return !line.empty() && line.find_first_not_of(c) == std::string::npos; }

// The lines that the help must hold word for word, in this order.
const std::vector<std::string> kFixedLines = {
    "====================",
    "= De Programm-Menü =",
    "====================",
    "Menüpunkt \"Exercice\".",
    std::string(21, '='),
    "Neien Exercice:",
    "Konjugatioun:",
    "Zoumaachen:",
    "De Programm verloossen.",
    "Menüpunkt \"Astellungen\".",
    std::string(24, '='),
    "Zuel vun de Froen:",
    "Eragi wivill Froen den Exercice soll hunn; d'Virastellung ass 20. Fir datt dës Astellung aktiv gëtt, "
    "\"Neien Exercice\" am Menü \"Exercice\" wielen.",
    "Zäitenauswiel:",
    "Punkten op 100:",
    "Normalerweis ginn d'Punkte vergi wéi an der Schoul zu Lëtzebuerg, also mat engem Maximum vu 60. Ass "
    "d'Astellung \"Punkten op 100\" ausgewielt, gëtt matt engem Maximum vun 100 gerechent (wat dat selwecht wéi "
    "eng Erfollegsquote a Prozent ass).",
    "Keng Verben op -éieren:",
    "Infinitiv verstoppen:",
    "-en Engunge wegloossen:",
    "Mat Ausnahm vun der Zuel vun de Froe, kënnen d'Astellungen och während dem Exercice geännert ginn.",
    "Menupunkt \"Hëllef\".",
    std::string(19, '='),
    "Hëllef:",
    "Dëse Programm-Hëllefstext uweisen .",
    "Iwwer:",
    "====================",
    "= Exercice maachen =",
    "====================",
    "===============================",
    "= D'Konjugatioun affichéieren =",
    "===============================",
    "Hei puer Detailer, wat de Programm mécht a wivill ee sech op dat verloosse ka, wat hien errechent:",
};

// The text of the outline takes the first lines; our own section follows it.
constexpr std::size_t kOutlineLines = 90;
constexpr std::size_t kOwnSectionLines = 64;

TEST(HelpLines, HoldTheFixedLinesInOrder) {
  const std::vector<std::string>& lines = HelpLines();
  ASSERT_EQ(lines.size(), kOutlineLines + kOwnSectionLines);
  std::size_t at = 0;
  for (const std::string& fixed : kFixedLines) {
    while (at < kOutlineLines && lines[at] != fixed) ++at;
    ASSERT_LT(at, kOutlineLines) << "missing or out of order: " << fixed;
    ++at;
  }
}

// After the outline's last point: a blank line, then a banner and sub-sections as the
// outline draws them, one for each command, key and allowance the outline does not tell.
TEST(HelpLines, OurOwnSectionFollowsTheOutline) {
  const std::vector<std::string>& lines = HelpLines();
  ASSERT_GT(lines.size(), kOutlineLines + 4);
  EXPECT_EQ(lines[kOutlineLines - 1].rfind("6. ", 0), 0u);
  EXPECT_EQ(lines[kOutlineLines], "");
  const std::string& title = lines[kOutlineLines + 2];
  EXPECT_EQ(title, "= Zousätzlech Hëllef =");
  EXPECT_EQ(lines[kOutlineLines + 1], std::string(utf8::Length(title), '='));
  EXPECT_EQ(lines[kOutlineLines + 3], lines[kOutlineLines + 1]);

  std::vector<std::string> headings;
  for (std::size_t i = kOutlineLines + 1; i < lines.size(); ++i)
    if (AllOf(lines[i], '-')) headings.push_back(lines[i - 1]);
  EXPECT_EQ(headings, (std::vector<std::string>{
                          "Feeler erklären:", "Feeler nokucken:", "Feeler widderhuelen:", "Englesch Iwwersetzung:",
                          "Espacen a Groussschreiwung net zielen:", "Mat Enter äntweren:", "Méi Verben:",
                          "Fortschrëtt späicheren:", "Fortschrëtt läschen:", "Fälleg Froen:", "Fortschrëtt:",
                          "Ctrl+1 bis Ctrl+6:", "Och richteg:", "D'n-Regel:", "Hunn oder sinn:"}));
  EXPECT_NE(lines.back(), "");
}

// Blank lines, underlines and banners as the outline draws them, wherever they are.
void ExpectOutlineSpacing(const std::vector<std::string>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_FALSE(line.empty() && lines[i - 1].empty()) << "two blank lines at " << i;
    if (AllOf(line, '-')) {
      // A sub-section heading is underlined to its length, and its text follows directly.
      EXPECT_EQ(line.size(), utf8::Length(lines[i - 1])) << lines[i - 1];
      ASSERT_LT(i + 1, lines.size());
      EXPECT_FALSE(lines[i + 1].empty()) << lines[i - 1];
    }
    if (AllOf(line, '=') && i + 1 < lines.size() && lines[i + 1].rfind("= ", 0) != 0) {
      EXPECT_EQ(lines[i + 1], "") << "a blank line after the underline or banner at " << i;
    }
    if (line.rfind("= ", 0) == 0) {
      ASSERT_LT(i + 1, lines.size());
      EXPECT_EQ(lines[i - 1], std::string(utf8::Length(line), '=')) << line;
      EXPECT_EQ(lines[i + 1], lines[i - 1]) << line;
    }
  }
}

TEST(HelpLines, SpacingFollowsTheOutline) {
  const std::vector<std::string>& lines = HelpLines();
  EXPECT_NE(lines.front(), "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[kOutlineLines - 1].rfind("6. ", 0), 0u) << "the outline's text ends with point 6";
  ExpectOutlineSpacing(lines);
  for (const char* point : {"1. ", "2. ", "3. ", "4. ", "5. ", "6. "}) {
    int found = 0;
    for (std::size_t i = 0; i < kOutlineLines; ++i) found += lines[i].rfind(point, 0) == 0;
    EXPECT_EQ(found, 1) << point;
  }
}

// The answer check takes the official spellings too, and the help says so where it
// tells which pronoun to type.
TEST(HelpLines, ThePronounParagraphNamesTheOfficialSpellings) {
  const std::vector<std::string>& lines = HelpLines();
  const auto paragraph = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("\"ët huet gereent\"") != std::string::npos;
  });
  ASSERT_NE(paragraph, lines.end());
  for (const char* spelling : {"\"ët\"", "\"et\"", "\"eis\"", "\"äis\""})
    EXPECT_NE(paragraph->find(spelling), std::string::npos) << spelling;
}

// The page shows its own section after the program's lines, drawn the same way.
TEST(PageHelpLines, FollowTheProgramsLinesInTheirOutline) {
  std::vector<std::string> lines = HelpLines();
  lines.insert(lines.end(), PageHelpLines().begin(), PageHelpLines().end());
  ExpectOutlineSpacing(lines);
  const std::vector<std::string>& page = PageHelpLines();
  ASSERT_GT(page.size(), 4u);
  EXPECT_EQ(page.front(), "");
  EXPECT_EQ(page[2], "= Quirbel2 am Browser =");
  EXPECT_NE(page.back(), "");
  // Where the page differs from the window, it names the window's setting as the menu does.
  const auto enter = std::find(page.begin(), page.end(), "Enter:");
  ASSERT_NE(enter, page.end());
  ASSERT_LT(enter + 2, page.end());
  EXPECT_NE(enter[2].find("\"Mat Enter äntweren\""), std::string::npos) << enter[2];
}

TEST(HelpLines, NameTheProgramQuirbel2) {
  std::vector<std::string> lines = HelpLines();
  lines.insert(lines.end(), PageHelpLines().begin(), PageHelpLines().end());
  for (const std::string& line : lines) {
    for (std::size_t at = line.find("Quirbel"); at != std::string::npos; at = line.find("Quirbel", at + 1))
      EXPECT_EQ(line.compare(at, 8, "Quirbel2"), 0) << line;
    EXPECT_EQ(line.find("quirbel"), std::string::npos) << line;
  }
}

}  // namespace
