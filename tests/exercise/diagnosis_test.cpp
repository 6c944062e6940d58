/*
 * Checks how a wrong answer is sorted into kinds of mistakes and how those kinds are worded. A
 * table row names a verb and a form; AskedForm turns them into a Question, DiagnoseAnswer compares
 * the typed text with the expected answer and with the parts that question is built from, and
 * JoinedLabels makes one string of the result. Side-file entries and AnswerAllowances widen or
 * narrow what counts as right. The later tests cover the stored participles, expected forms that
 * differ from the question's, the wording, and very long or malformed text.
 */
#include "exercise/diagnosis.h"

#include <gtest/gtest.h>
#include <map>

#include "exercise/answer_check.h"
#include "exercise/mistake_labels.h"
#include "lexicon/verb_list.h"
#include "tests/support/asked_form.h"
#include "tests/support/fixture_line.h"

namespace {

// Entries as data/verbes.txt has them.
const std::map<std::string, TVerb0>& Lexicon() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // and the tests share one map.
  static const std::map<std::string, TVerb0> verbs = [] {
    // Without a participle argument the form is made from the codes: kafen with a small t comes
    // out as kaaft, without ge-, while reenen with a capital T gives gereent.
    const auto entry = [](const std::string& infinitive, const std::string& codes, const std::string& german,
                          const std::string& french, const std::string& participle = "") {
      return ParseVerbLine(FixtureLine(infinitive, codes, german, french, participle));
    };
    return std::map<std::string, TVerb0>{
        {"kafen", entry("kafen", "--  H- t", "kaufen", "acheter")},
        {"goen", entry("goen", "--  S- I", "gehen", "aller", "gaangen")},
        {"fueren", entry("fueren", "--  S- I", "fahren", "aller (en véhicule)", "gefuer")},
        {"bleiwen", entry("bleiwen", "--  S- M", "bleiben", "rester", "bliwwen")},
        {"op-maachen", entry("op-maachen", "--  HS I", "öffnen", "ouvrir", "gemaach")},
        {"un-ruffen", entry("un-ruffen", "--  HS I", "anrufen", "téléphoner", "geruff")},
        {"aus-halen", entry("aus-halen", "--  HS N", "aushalten", "supporter")},
        {"halen", entry("halen", "-A  H- N", "halten", "tenir")},
        {"wäschen", entry("wäschen", "-A  H- I", "waschen", "laver", "gewäsch")},
        {"schreiwen", entry("schreiwen", "--  H- M", "schreiben", "écrire", "geschriwwen")},
        {"iergeren", entry("iergeren", "PA  H- T", "ärgern (sich)", "se fâcher")},
        {"ver-stauchen", entry("ver-stauchen", "PD  HI t", "verstauchen (sich)", "se fouler")},
        {"reenen", entry("reenen", "I-  H- T", "regnen", "pleuvoir")},
    };
  }();
  return verbs;
}

Question Asked(const std::string& verb, const std::string& tense, const std::string& number, int person,
               const std::string& gender, bool noEn) {
  // An infinitive without an entry makes at() throw std::out_of_range, which fails the test, so a
  // new row needs its verb in Lexicon() first. The hyphen belongs to the key: op-maachen, not
  // opmaachen.
  return AskedForm(Lexicon().at(verb), tense, number, person, gender, noEn);
}

// One question and one typed answer. For a participle the rows leave number and gender empty and
// give person 0; a gender is given for the third person singular alone.
struct Case {
  const char* verb;
  const char* tense;
  const char* number;
  int person;
  const char* gender;
  const char* expected;  // checks that the question builds what the row means
  const char* typed;
  const char* labels;  // joined by ", "; empty for a right answer
  // Both flags come last and default to false, so that rows can leave them out. With noEn false
  // halen is asked as gehalen, with true as gehal.
  bool noEn = false;
  bool expectedFormOnly = false;  // no other accepted form
};

constexpr const char* PP = "Partizip";
constexpr const char* PC = "Perfekt";
constexpr const char* PQP = "Plusquamperfekt";
constexpr const char* sg = "singulier";
constexpr const char* pl = "pluriel";

// The labels are compared as one string, so their order counts as well. It follows the kinds, not
// the words: "ech sinn gaange " for "ech si gaangen" yields the participle first, then the n-rule
// of sinn, then the blank at the end. The accent label has two wordings: "nëmmen den Accent oder
// den Trema" when it stands alone, "Accent oder Trema" beside another kind.
TEST(DiagnoseAnswer, NamesEachKindOfMistake) {
  // An accent mistake vanishes once the marks are taken off: gewasch has the base letters of
  // gewäsch, but gewésch has e for a and so is a wrong participle. For the auxiliary, verb, tense
  // and person are told apart. Against "du waars gefuer", "du bass gefuer" has the wrong tense;
  // against "ech war gefuer", "ech hu gefuer" is wrong in both verb and tense. In "hien hat
  // gaangen" the n is right before h, which leaves the auxiliary as the one mistake.
  const Case cases[] = {
      // Right answers, the official pronouns included, have no label.
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hu kaaft", ""},
      {"iergeren", PC, pl, 1, "", "mir hunn äis geiergert", "mir hunn eis geiergert", ""},
      {"reenen", PQP, sg, 3, "n", "ët hat gereent", "et hat gereent", ""},

      // Only accents or diaereses.
      {"wäschen", PC, sg, 1, "", "ech hu gewäsch", "ech hu gewasch", "nëmmen den Accent oder den Trema"},
      {"iergeren", PP, "", 0, "", "geiergert", "geiërgert", "nëmmen den Accent oder den Trema"},
      {"wäschen", PP, "", 0, "", "gewäsch", "gewésch", "Partizip: gewäsch amplaz gewésch"},
      {"iergeren", PQP, pl, 1, "", "mir haten äis geiergert", "mir haten ais geiergert",
       "nëmmen den Accent oder den Trema"},
      {"wäschen", PC, sg, 1, "", "ech hu gewäsch", "ech hu gewa\xCC\x88sch", "nëmmen den Accent oder den Trema"},

      // Only the n-rule, kept or dropped in the wrong place, in every word it touches.
      {"op-maachen", PC, pl, 3, "", "si hunn opgemaach", "si hu opgemaach", "n-Regel"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hunn kaaft", "n-Regel"},
      {"kafen", PQP, pl, 3, "", "si hate kaaft", "si haten kaaft", "n-Regel"},
      {"goen", PQP, pl, 1, "", "mir ware gaangen", "mir waren gaangen", "n-Regel"},
      {"goen", PQP, sg, 3, "m", "hie war gaangen", "hien war gaangen", "n-Regel"},
      {"op-maachen", PC, sg, 3, "m", "hien huet opgemaach", "hie huet opgemaach", "n-Regel"},
      {"un-ruffen", PP, "", 0, "", "ugeruff", "ungeruff", "n-Regel"},
      {"un-ruffen", PC, sg, 1, "", "ech hunn ugeruff", "ech hunn ungeruff", "n-Regel"},

      // The auxiliary: the other one, in any person ...
      {"goen", PC, sg, 1, "", "ech si gaangen", "ech hu gaangen", "Hëllefsverb"},
      {"kafen", PQP, sg, 2, "", "du has kaaft", "du waars kaaft", "Hëllefsverb"},
      {"kafen", PQP, sg, 2, "", "du has kaaft", "du war kaaft", "Hëllefsverb"},
      // The n-rule is judged before the word that was typed, not before the right one.
      {"goen", PQP, sg, 3, "m", "hie war gaangen", "hien hat gaangen", "Hëllefsverb"},
      {"goen", PQP, sg, 3, "m", "hie war gaangen", "hie hat gaangen", "Hëllefsverb, n-Regel"},
      {"kafen", PC, pl, 3, "", "si hu kaaft", "si hu Kaaft", "Grouss- a Klengschreiwung"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech sinn kaaft", "Hëllefsverb, n-Regel"},
      // ... or another person or number of the right one.
      {"kafen", PC, pl, 2, "", "dir hutt kaaft", "dir huet kaaft", "Form vum Hëllefsverb"},
      {"kafen", PC, sg, 2, "", "du hues kaaft", "du huet kaaft", "Form vum Hëllefsverb"},
      {"bleiwen", PC, pl, 2, "", "dir sidd bliwwen", "dir sinn bliwwen", "Form vum Hëllefsverb, n-Regel"},
      {"kafen", PC, sg, 3, "f", "si huet kaaft", "si", "Hëllefsverb, Partizip: kaaft"},
      // ... of the other tense.
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hat kaaft", "Verbzäit"},
      {"fueren", PQP, sg, 2, "", "du waars gefuer", "du bass gefuer", "Verbzäit"},
      {"fueren", PQP, sg, 1, "", "ech war gefuer", "ech hu gefuer", "Hëllefsverb, Verbzäit"},
      {"kafen", PP, "", 0, "", "kaaft", "ech hu kaaft", "Verbzäit"},

      // The reflexive pronoun: missing, the other case, another person, one too many.
      {"iergeren", PQP, pl, 1, "", "mir haten äis geiergert", "mir haten geiergert", "Reflexivpronom"},
      {"ver-stauchen", PC, sg, 1, "", "ech hu mir verstaucht", "ech hu mech verstaucht", "Reflexivpronom"},
      {"iergeren", PC, sg, 1, "", "ech hu mech geiergert", "ech hu mir geiergert", "Reflexivpronom"},
      {"iergeren", PC, sg, 2, "", "du hues dech geiergert", "du hues sech geiergert", "Reflexivpronom"},
      {"kafen", PQP, sg, 1, "", "ech hat kaaft", "ech hat mech kaaft", "Reflexivpronom"},
      {"iergeren", PP, "", 0, "", "geiergert", "sech geiergert", "Reflexivpronom"},

      // The subject pronoun: unstressed, another gender, another person.
      {"kafen", PC, sg, 2, "", "du hues kaaft", "de hues kaaft", "Pronom"},
      {"kafen", PC, pl, 1, "", "mir hu kaaft", "mer hu kaaft", "Pronom"},
      {"kafen", PQP, sg, 3, "f", "si hat kaaft", "hien hat kaaft", "Pronom"},
      {"kafen", PC, sg, 3, "n", "hatt huet kaaft", "et huet kaaft", "Pronom"},
      {"reenen", PC, sg, 3, "n", "ët huet gereent", "hatt huet gereent", "Pronom"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "hu kaaft", "Pronom"},

      // The participle, shown beside what was written.
      {"schreiwen", PC, sg, 1, "", "ech hu geschriwwen", "ech hu geschriwen",
       "Partizip: geschriwwen amplaz geschriwen"},
      {"kafen", PP, "", 0, "", "kaaft", "gekaaft", "Partizip: kaaft amplaz gekaaft"},
      {"op-maachen", PQP, pl, 2, "", "dir hat opgemaach", "dir hat gemaach", "Partizip: opgemaach amplaz gemaach"},
      {"bleiwen", PC, sg, 1, "", "ech si bliwwen", "ech si", "Partizip: bliwwen"},

      // Only the optional -en, either way, as the other setting writes it: right, and a
      // mistake only when the check takes the expected form alone.
      {"halen", PP, "", 0, "", "gehalen", "gehal", ""},
      {"halen", PP, "", 0, "", "gehal", "gehalen", "", true},
      {"halen", PP, "", 0, "", "gehalen", "gehal", "-en-Endung", false, true},
      {"halen", PP, "", 0, "", "gehal", "gehalen", "-en-Endung", true, true},
      {"aus-halen", PQP, sg, 3, "f", "si hat ausgehalen", "si hat ausgehal", "-en-Endung", false, true},
      {"aus-halen", PC, pl, 1, "", "mir hunn ausgehal", "mir hunn ausgehalen", "-en-Endung", true, true},
      // With another mistake, the -en the other way is none.
      {"halen", PC, sg, 1, "", "ech hu gehalen", "ech si gehal", "Hëllefsverb"},
      {"halen", PC, sg, 1, "", "ech hu gehalen", "ech si gehal", "Hëllefsverb, -en-Endung", false, true},
      {"aus-halen", PC, sg, 1, "", "ech hunn ausgehal", "ech hunn ausgehalen", "", true},
      {"aus-halen", PC, sg, 1, "", "ech hunn ausgehalen", "ech hunn ungehal", "Partizip: ausgehalen amplaz ungehal"},

      // Only capitals, only blanks.
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "Ech hu kaaft", "Grouss- a Klengschreiwung"},
      {"reenen", PQP, sg, 3, "n", "ët hat gereent", "Et hat gereent", "Grouss- a Klengschreiwung"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hu kaaft ", "Espacen"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", " ech  hu\tkaaft", "Espacen"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hukaaft", "Espacen"},
      {"op-maachen", PP, "", 0, "", "opgemaach", "op gemaach", "Espacen"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hu\xC2\xA0kaaft", "Espacen"},

      // More than one at once.
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "Ech hunn kaaft", "n-Regel, Grouss- a Klengschreiwung"},
      {"goen", PC, sg, 1, "", "ech si gaangen", "ech sinn gaange ",
       "Partizip: gaangen amplaz gaange, n-Regel, Espacen"},
      {"iergeren", PC, sg, 2, "", "du hues dech geiergert", "De hues geiergert",
       "Pronom, Reflexivpronom, Grouss- a Klengschreiwung"},
      {"wäschen", PQP, pl, 3, "", "si hate gewäsch", "Si hate gewasch", "Accent oder Trema, Grouss- a Klengschreiwung"},
      {"ver-stauchen", PQP, pl, 3, "", "si hate sech verstaucht", "si waren mech verstaucht",
       "Hëllefsverb, Reflexivpronom, n-Regel"},
      {"bleiwen", PC, sg, 2, "", "du bass bliwwen", "Du hues Bliwwen", "Hëllefsverb, Grouss- a Klengschreiwung"},

      // Anything else.
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "", "anere Feeler"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "   ", "anere Feeler"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "xyz abc qrs", "anere Feeler"},
      {"kafen", PC, sg, 1, "", "ech hu kaaft", "ech hu hu kaaft", "anere Feeler"},
  };
  for (const Case& c : cases) {
    const Question q = Asked(c.verb, c.tense, c.number, c.person, c.gender, c.noEn);
    SCOPED_TRACE(std::string(c.verb) + " " + q.Description + ": " + c.typed);
    // A row whose question builds something else would be judged against the wrong form, so ASSERT
    // ends the test there and the rows after it do not run.
    ASSERT_EQ(q.ExpectedAnswer, c.expected);
    // The default allowances take the optional -en either way: gehal is right where gehalen is
    // expected. With kExpectedFormOnly the same answer gets -en-Endung.
    const AnswerAllowances allowances = c.expectedFormOnly ? kExpectedFormOnly : AnswerAllowances{};
    // The nullptr stands where the next test passes the verb's side-file entry. Without one, no
    // added reflexive pronoun is accepted, so "ech hat mech kaaft" gets Reflexivpronom.
    const Diagnosis diagnosis = DiagnoseAnswer(q.ExpectedAnswer, c.typed, q, nullptr, allowances);
    EXPECT_EQ(JoinedLabels(diagnosis), c.labels);
    // Diagnosis and acceptance have to agree: there are no kinds exactly when the typed text
    // matches an accepted form. Both calls need the same entry and allowances, or the gehal and
    // gehalen rows would contradict each other. The pointer is compared at once because the list
    // that was searched is a temporary.
    EXPECT_EQ(diagnosis.Kinds.empty(), AcceptedFormOf(c.typed, AcceptedForms(q, nullptr, allowances)) != nullptr);
  }
}

// Where the dictionary prints the reflexive pronoun in brackets, neither writing it nor
// leaving it out is a mistake: the mistakes are those against the nearer of the two.
TEST(DiagnoseAnswer, TheBracketedReflexiveIsNoMistake) {
  // ameséieren has the pronoun in its own codes (PA) and is expected with mech; the others have
  // none there and are expected without it. The rows thus cover both a pronoun left out and one
  // added.
  const std::map<std::string, TVerb0> verbs = {
      {"ameséieren", ParseVerbLine(FixtureLine("ameséieren", "PA  H- t", "amüsieren (sich)", "s'amuser"))},
      {"werfen", ParseVerbLine(FixtureLine("werfen", "--  H- M", "werfen", "jeter", "geworf"))},
      {"schloen", ParseVerbLine(FixtureLine("schloen", "-A  H- I", "schlagen", "frapper", "geschloen"))},
      {"vir-stellen", ParseVerbLine(FixtureLine("vir-stellen", "--  HS M", "vorstellen", "présenter", "gestallt"))},
      {"passen", ParseVerbLine(FixtureLine("passen", "--  H- T", "passen", "convenir"))},
      {"er-wächen", ParseVerbLine(FixtureLine("er-wächen", "--  SI t", "aufwachen", "se réveiller"))},
  };
  // Tab-separated text, where the number of tabs before a value picks its column: for schloen
  // three tabs put sinn under other_auxiliary and two more put A under optional_reflexive. With A
  // the rows accept mech and refuse mir, with D they accept dir and refuse dech. The 3s 3p after
  // the A of passen limit the pronoun to the third persons: sech is right in "si hu sech gepasst",
  // mech a mistake in the first person.
  const VerbExtras extras = ParseVerbExtras(
      "infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\n"
      "ameséieren\t\t\t\t\tA\nwerfen\t\t\t\t\tA\nschloen\t\t\tsinn\t\tA\nvir-stellen\t\t\t\t\tD\n"
      "passen\t\t\t\t\tA 3s 3p\ner-wächen\t\t\thunn\t\tA\n");
  // A typed answer is measured against the form with the pronoun and the one without. "ech hu
  // ameséiert" lacks mech against "ech hu mech ameséiert", but against "ech hunn ameséiert" just
  // the n before the vowel is missing, so the label is n-Regel. An added pronoun also settles the
  // auxiliary: schloen may take sinn without it, yet "ech si mech geschloen" is Hëllefsverb.
  const Case cases[] = {
      {"ameséieren", PC, sg, 1, "", "ech hu mech ameséiert", "ech hunn ameséiert", ""},
      {"ameséieren", PC, sg, 1, "", "ech hu mech ameséiert", "ech hu ameséiert", "n-Regel"},
      {"ameséieren", PC, sg, 1, "", "ech hu mech ameséiert", "Ech hunn ameseiert",
       "Accent oder Trema, Grouss- a Klengschreiwung"},
      {"ameséieren", PQP, pl, 3, "", "si hate sech ameséiert", "si haten ameséiert", ""},
      {"ameséieren", PQP, pl, 3, "", "si hate sech ameséiert", "si hate ameséiert", "n-Regel"},
      {"ameséieren", PC, sg, 2, "", "du hues dech ameséiert", "du hues dir ameséiert", "Reflexivpronom"},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hu mech geworf", ""},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hunn mech geworf", "n-Regel"},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hu mir geworf", "Reflexivpronom"},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hu mech geworfen", "Partizip: geworf amplaz geworfen"},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hues mech geworf", "Form vum Hëllefsverb"},
      {"werfen", PC, sg, 1, "", "ech hu geworf", "ech hu mech geworf", "Reflexivpronom", false, true},
      {"vir-stellen", PC, sg, 2, "", "du hues virgestallt", "du hues dir virgestallt", ""},
      {"vir-stellen", PC, sg, 2, "", "du hues virgestallt", "du hues dech virgestallt", "Reflexivpronom"},
      {"schloen", PC, sg, 1, "", "ech hu geschloen", "ech si geschloen", ""},
      {"schloen", PC, sg, 1, "", "ech hu geschloen", "ech si mech geschloen", "Hëllefsverb"},
      {"passen", PC, pl, 3, "", "si hu gepasst", "si hu sech gepasst", ""},
      {"passen", PC, sg, 1, "", "ech hu gepasst", "ech hu mech gepasst", "Reflexivpronom"},
      // A pronoun added takes hunn, the other auxiliary here.
      {"er-wächen", PC, sg, 1, "", "ech sinn erwächt", "ech hu mech erwächt", ""},
      {"er-wächen", PC, sg, 1, "", "ech sinn erwächt", "ech hunn mech erwächt", "n-Regel"},
      {"er-wächen", PC, sg, 1, "", "ech sinn erwächt", "ech si mech erwächt", "Hëllefsverb"},
  };
  for (const Case& c : cases) {
    const Question q = AskedForm(verbs.at(c.verb), c.tense, c.number, c.person, c.gender, c.noEn);
    SCOPED_TRACE(std::string(c.verb) + " " + q.Description + ": " + c.typed);
    ASSERT_EQ(q.ExpectedAnswer, c.expected);
    const TVerbExtras* entry = FindVerbExtras(extras, c.verb);
    // With kExpectedFormOnly the optional pronoun is no longer accepted either: "ech hu mech
    // geworf" turns from right into Reflexivpronom, although the side-file entry is still passed.
    const AnswerAllowances allowances = c.expectedFormOnly ? kExpectedFormOnly : AnswerAllowances{};
    EXPECT_EQ(JoinedLabels(DiagnoseAnswer(q.ExpectedAnswer, c.typed, q, entry, allowances)), c.labels);
  }
}

TEST(DiagnoseAnswer, KeepsTheParticiplesForItsLabel) {
  const Question q = Asked("schreiwen", PQP, sg, 1, "", false);
  const Diagnosis wrong = DiagnoseAnswer(q.ExpectedAnswer, "ech hat geschriwen", q);
  EXPECT_EQ(wrong.Kinds, std::vector<MistakeKind>{MistakeKind::Participle});
  // The diagnosis stores the two bare participles, from which the label "Partizip: geschriwwen
  // amplaz geschriwen" is put together. For an answer that stops before the participle, such as
  // "ech si", the label shows the expected one alone.
  EXPECT_EQ(wrong.ExpectedParticiple, "geschriwwen");
  EXPECT_EQ(wrong.TypedParticiple, "geschriwen");
  // Without that kind, the participles stay empty.
  const Question perfekt = Asked("schreiwen", PC, sg, 1, "", false);
  const Diagnosis other = DiagnoseAnswer(perfekt.ExpectedAnswer, "ech hunn geschriwwen", perfekt);
  EXPECT_EQ(other.Kinds, std::vector<MistakeKind>{MistakeKind::NRule});
  EXPECT_TRUE(other.ExpectedParticiple.empty());
  EXPECT_TRUE(other.TypedParticiple.empty());
}

// A form the question does not build is compared word by word, each word for itself.
TEST(DiagnoseAnswer, AnExpectedFormTheQuestionDoesNotBuild) {
  const Question q = Asked("kafen", PC, sg, 1, "", false);
  struct Other {
    const char* expected;
    const char* typed;
    const char* labels;
  };
  // The question builds "ech hu kaaft", so the parts of these expected forms are unknown and no
  // grammar label comes out: "ech hunn gekaaft" is "anere Feeler", where the first table gives
  // n-Regel for "ech hunn kaaft". An eis still counts as äis, which leaves the tab as the one
  // difference in the last row.
  const Other cases[] = {
      {"ech hu gekaaft", "ech hu gekaaft", ""},
      {"ech hu gekaaft", "Ech hu gekääft", "Accent oder Trema, Grouss- a Klengschreiwung"},
      {"ech hu gekaaft", "ech hunn gekaaft", "anere Feeler"},
      {"ech hu gekaaft", "ech hugekaaft", "Espacen"},
      {"", "ech", "anere Feeler"},
      // Every word right: what differs can only be the blanks.
      {"  ", "", "Espacen"},
      {"äis  x", "äis x", "Espacen"},
      {"äis\tx", "eis x", "Espacen"},
  };
  for (const Other& c : cases) {
    SCOPED_TRACE(std::string(c.expected) + " / " + c.typed);
    EXPECT_EQ(JoinedLabels(DiagnoseAnswer(c.expected, c.typed, q)), c.labels);
  }
}

TEST(Explanation, NamesTheKindsOfAWrongAnswerOnly) {
  const Question q = Asked("op-maachen", PC, pl, 3, "", false);
  EXPECT_EQ(Explanation(DiagnoseAnswer(q.ExpectedAnswer, "si hu opgemaach", q)), "Feeler: n-Regel");
  EXPECT_EQ(Explanation(DiagnoseAnswer(q.ExpectedAnswer, q.ExpectedAnswer, q)), "");
  // MistakeLabels gives a string for each kind where Explanation gives one text. The parentheses
  // around the vector keep the preprocessor from splitting the macro argument at the comma between
  // the braces.
  EXPECT_EQ(MistakeLabels(DiagnoseAnswer(q.ExpectedAnswer, "Si hu opgemaach", q)),
            (std::vector<std::string>{"n-Regel", "Grouss- a Klengschreiwung"}));
}

// However long or malformed the typed text, the time grows with its length alone.
TEST(DiagnoseAnswer, LongAndMalformedInput) {
  const Question q = Asked("iergeren", PQP, pl, 1, "", false);
  // A round adds 16 bytes, 320000 in all. They hold a lead byte C3 followed by a blank, a
  // combining diaeresis (CC 88) with no letter before it, and FF, which does not occur in UTF-8.
  const std::string words = [] {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "mir haten \xC3 \xCC\x88\xFF ";
    return text;
  }();
  const Diagnosis many = DiagnoseAnswer(q.ExpectedAnswer, words, q);
  EXPECT_FALSE(many.Kinds.empty());
  EXPECT_EQ(DiagnoseAnswer(q.ExpectedAnswer, words, q), many);
  // Without a blank the 200000 lead bytes are a single word, the opposite case to the many short
  // words above.
  const std::string oneWord(200000, '\xC3');
  EXPECT_EQ(JoinedLabels(DiagnoseAnswer(q.ExpectedAnswer, oneWord, q)), "anere Feeler");

  // A giant stored participle is not taken apart; the answer is still wrong.
  const Question giant =
      AskedForm(ParseVerbLine(FixtureLine("fueren", "--  S- I", "fahren", "conduire", std::string(2000, 'x'))),
                "Partizip", "", 0, "", false);
  // Against a participle of normal length a wrong one is labelled Partizip with both forms shown.
  // With 2000 letters stored, the label is the general one, while the exact form is still right.
  EXPECT_EQ(JoinedLabels(DiagnoseAnswer(giant.ExpectedAnswer, "gefuer", giant)), "anere Feeler");
  EXPECT_TRUE(DiagnoseAnswer(giant.ExpectedAnswer, giant.ExpectedAnswer, giant).Kinds.empty());
}

}  // namespace
