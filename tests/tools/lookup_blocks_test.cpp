/*
 * Checks the text written for looked-up verbs: a title row, note rows and the PC and PQP grids,
 * tab-separated and closed by an empty line. Blocks parses a small lexicon, passes the typed
 * answers to WriteLookupBlocks and returns the output as one string. The tests compare that string
 * whole, search it for a row, or walk it line by line to see that typed text cannot disturb the
 * row format.
 */
#include "tools/verbtable/lookup_blocks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "lexicon/verb_list.h"

namespace {

const char* const kLexicon =
    "kafen               --  H- T  kaufen              acheter\n"
    "reenen              I-  H- T  regnen              pleuvoir\n";

std::string Blocks(const std::vector<std::string>& answers, bool noEn = false) {
  std::ostringstream out;
  WriteLookupBlocks(ParseVerbList(kLexicon), answers, noEn, out);
  return out.str();
}

TEST(LookupBlocks, TitleNotesAndBothGridsPerAnswer) {
  // "ass" gives only the line "skipped" and its empty line, and the answer after it is still
  // written. Of the impersonal reenen only the third person singular is filled; dashes keep the
  // other cells in place.
  EXPECT_EQ(Blocks({"kafen", "ass", "reenen"}),
            "title\tKonjugatioun vum Verb: kafen\n"
            "note\t\"Kafen\" huet e Partizip vun der Form: ge- + Radical + -t.\n"
            "PC\t1\tech hu gekaaft\tmir hu gekaaft\n"
            "PC\t2\tdu hues gekaaft\tdir hutt gekaaft\n"
            "PC\t3\thien huet gekaaft\tsi hu gekaaft\n"
            "PQP\t1\tech hat gekaaft\tmir hate gekaaft\n"
            "PQP\t2\tdu has gekaaft\tdir hat gekaaft\n"
            "PQP\t3\thien hat gekaaft\tsi hate gekaaft\n"
            "\n"
            "skipped\n"
            "\n"
            "title\tKonjugatioun vum Verb: reenen\n"
            "note\t\"Reenen\" huet e Partizip vun der Form: ge- + Radical + -t.\n"
            "PC\t1\t------\t------\n"
            "PC\t2\t------\t------\n"
            "PC\t3\tët huet gereent\t------\n"
            "PQP\t1\t------\t------\n"
            "PQP\t2\t------\t------\n"
            "PQP\t3\tët hat gereent\t------\n"
            "\n");
}

TEST(LookupBlocks, OneNoteLinePerMemoLine) {
  // Three notes, the first two ended by CR; a typed LF breaks the first note once more.
  const std::string out = Blocks({"sech bau\nen"});
  // Only what precedes the first grid row is compared. The title shows the typed LF as an escape,
  // while the note is split there and its rest gets a note tag of its own.
  EXPECT_EQ(out.substr(0, out.find("PC\t")),
            "title\tKonjugatioun vum Verb: sech bau\\nen\n"
            "note\t\"Bau\n"
            "note\ten\" ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun ass "
            "ouni Garantie a kann een oder méi Fehler opweisen!\n"
            "note\tDe Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng "
            "eventuell Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner Berücksichtigung vun den "
            "Orthographiesregele, konjugéiert: Partizip = ge- + Radical + -t.\n"
            "note\tKeng Garantie datt dëst Verb eng Pronominalform huet; och net auszeschléissen datt et mam "
            "Dativ konjugéiert misst ginn!\n");
}

// A typed text cannot add a line that looks like a row, nor a field to one.
TEST(LookupBlocks, TypedControlCharactersAreEscaped) {
  const std::string out = Blocks({"abcd\nPC\t1\tfake", "sech \x1B[2Jkafen\r"});
  std::size_t rows = 0;
  std::size_t start = 0;
  // start moves just past each LF, so its comparison with out.size() after the loop shows that no
  // unended text follows the last line.
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    const std::string tag = line.substr(0, line.find('\t'));
    EXPECT_TRUE(tag == "title" || tag == "note" || tag == "PC" || tag == "PQP" || tag.empty()) << line;
    if (tag == "PC" || tag == "PQP") {
      ++rows;
      // Three tabs separate the tag, the person and the two cells.
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    }
    EXPECT_EQ(line.find_first_of("\r\x1B"), std::string::npos) << line;
  }
  EXPECT_EQ(start, out.size());
  // Two answers with two tenses of three persons each give 2 * 2 * 3 = 12 grid rows; a typed PC
  // line that got through unescaped would be counted too.
  EXPECT_EQ(rows, 12u);
  EXPECT_NE(out.find("title\tKonjugatioun vum Verb: abcd\\nPC\\t1\\tfake\n"), std::string::npos) << out;
  EXPECT_NE(out.find("title\tKonjugatioun vum Verb: sech \\x1B[2Jkafen\\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("note\tPC\\t1\\tfake\" ass e Verb"), std::string::npos) << out;  // the memo's second line
}

TEST(LookupBlocks, NoEnReachesTheForms) {
  const std::string lexicon = "halen               --  H- N  halten              tenir\n";
  std::ostringstream out;
  WriteLookupBlocks(ParseVerbList(lexicon), {"halen"}, true, out);
  EXPECT_NE(out.str().find("PC\t1\tech hu gehal\tmir hu gehal\n"), std::string::npos) << out.str();
}

}  // namespace
