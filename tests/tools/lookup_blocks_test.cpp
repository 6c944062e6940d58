#include "tools/verbtable/lookup_blocks.h"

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
  EXPECT_EQ(out.substr(0, out.find("PC\t")),
            "title\tKonjugatioun vum Verb: sech bau\nen\n"
            "note\t\"Bau\n"
            "note\ten\" ass e Verb, dat de \"Quirbel2\" Programm net kennt! Déi affichéiert Konjugatioun ass "
            "ouni Garantie a kann een oder méi Fehler opweisen!\n"
            "note\tDe Programm huet keng kloer Indikatiounen iwwert d'Konjugatioun (notamment wat eng "
            "eventuell Metaphonèse ugeet) fond an ët wéi e regelméissegt Verb, ënner Berücksichtigung vun den "
            "Orthographiesregele, konjugéiert: Partizip = ge- + Radical + -t.\n"
            "note\tKeng Garantie datt dëst Verb eng Pronominalform huet; och net auszeschléissen datt et mam "
            "Dativ konjugéiert misst ginn!\n");
}

TEST(LookupBlocks, NoEnReachesTheForms) {
  const std::string lexicon = "halen               --  H- N  halten              tenir\n";
  std::ostringstream out;
  WriteLookupBlocks(ParseVerbList(lexicon), {"halen"}, true, out);
  EXPECT_NE(out.str().find("PC\t1\tech hu gehal\tmir hu gehal\n"), std::string::npos) << out.str();
}

}  // namespace
