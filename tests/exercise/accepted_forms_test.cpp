/*
 * Pins down which answers count as right for an asked verb form and what the learner is told about
 * them. Verb entries parsed from fixture lines go into a Question, and extras parsed from
 * tab-separated text add what the dictionary attests. AcceptedForms lists the valid texts with the
 * program's own form first; JudgeAnswer judges a typed text against the same kinds of variant, and
 * VerdictTooltip puts the result into words. The extras grow from section to section: a second
 * participle, another auxiliary, an optional reflexive pronoun. Later tests reuse earlier entries,
 * so changing a fixture can shift expectations far below it.
 */
#include "exercise/accepted_forms.h"

#include <gtest/gtest.h>

#include "exercise/exercise_record.h"
#include "exercise/mistake_labels.h"
#include "lexicon/verb_list.h"
#include "tests/support/asked_form.h"
#include "tests/support/fixture_line.h"

namespace {

// The code column steers the expected forms: entries with S- or SI are asked with sinn, those with
// H- or HS with hunn. The three entries whose code closes with N, halen, wäschen and later
// sprangen, are the ones that may lose the -en of the participle.
const TVerb0 goen = ParseVerbLine(FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen"));
const TVerb0 halen = ParseVerbLine(FixtureLine("halen", "-A  H- N", "halten", "tenir"));
const TVerb0 heieren = ParseVerbLine(FixtureLine("héieren", "--  H- I", "hören", "entendre", "héieren"));
const TVerb0 anstoen = ParseVerbLine(FixtureLine("an-stoen", "--  HS I", "anstehen", "faire la queue", "gestanen"));
const TVerb0 waeschen = ParseVerbLine(FixtureLine("wäschen", "PA  H- N", "waschen", "laver"));

// wäschen has no row here on purpose of the tables below: its variants, the dropped -en and the
// kept n before "sech", must come without any extras. The row of halen has an empty participles
// cell, so it adds no second participle either.
const VerbExtras kExtras = ParseVerbExtras(
    "infinitive\tparticiples\ten\n"
    "goen\tgaang\tto go\n"
    "héieren\tgehéiert\tto hear\n"
    "an-stoen\tagestan\tto queue\n"
    "halen\t\tto hold\n");

// Leaves the fifth argument of AskedForm empty, which gives "hien" for wäschen and "ët" for reenen
// in the third person singular; rows that need a set gender call AskedForm themselves. With noEn
// the question itself expects the short participle, so "gehal" leads and "gehalen" becomes the
// variant.
Question Asked(const TVerb0& verb, const std::string& tense, const std::string& number, int person, bool noEn = false) {
  return AskedForm(verb, tense, number, person, "", noEn);
}

// Keeps order and repetitions, so comparing the result also fails on a form listed twice or in
// another place.
std::vector<std::string> Texts(const std::vector<AcceptedForm>& forms) {
  std::vector<std::string> texts;
  for (const AcceptedForm& form : forms) texts.push_back(form.Text);
  return texts;
}

TEST(AcceptedForms, TheExpectedFormThenTheDictionarysOthers) {
  struct Case {
    Question q;
    AnswerAllowances allowances;
    std::vector<std::string> forms;
  };
  // Empty braces leave the allowances at their defaults, which admit the variants. Of two values
  // the first governs the second participle and the second the -en: {false, true} takes "gaang"
  // away from goen, and {true, false} takes "gehal" away from halen. The n kept before "sech"
  // depends on neither, so "si haten sech gewäschen" survives {true, false}.
  const Case cases[] = {
      {Asked(goen, "Perfekt", "singulier", 1), {}, {"ech si gaangen", "ech si gaang"}},
      {Asked(goen, "Plusquamperfekt", "pluriel", 1), {}, {"mir ware gaangen", "mir ware gaang"}},
      // The second participle takes the n-rule of its own first letter.
      {Asked(heieren, "Perfekt", "singulier", 1), {}, {"ech hunn héieren", "ech hu gehéiert"}},
      {Asked(anstoen, "Partizip", "", 0), {}, {"agestanen", "agestan"}},
      // The optional -en the other way, whichever way the setting writes it.
      {Asked(halen, "Perfekt", "pluriel", 2), {}, {"dir hutt gehalen", "dir hutt gehal"}},
      {Asked(halen, "Partizip", "", 0, true), {}, {"gehal", "gehalen"}},
      {Asked(waeschen, "Perfekt", "pluriel", 1), {}, {"mir hunn äis gewäschen", "mir hunn äis gewäsch"}},
      // The auxiliary before "sech" also with the n the dictionary's tables keep.
      {Asked(waeschen, "Perfekt", "pluriel", 3),
       {},
       {"si hu sech gewäschen", "si hu sech gewäsch", "si hunn sech gewäschen", "si hunn sech gewäsch"}},
      {Asked(waeschen, "Plusquamperfekt", "pluriel", 3),
       {true, false},
       {"si hate sech gewäschen", "si haten sech gewäschen"}},
      {Asked(waeschen, "Perfekt", "singulier", 3), {true, false}, {"hien huet sech gewäschen"}},
      {Asked(halen, "Partizip", "", 0), {true, false}, {"gehalen"}},
      {Asked(goen, "Perfekt", "singulier", 1), {false, true}, {"ech si gaangen"}},  // goen has no -en to drop
      {Asked(goen, "Perfekt", "singulier", 1), kExpectedFormOnly, {"ech si gaangen"}},
  };
  for (const Case& c : cases) {
    const std::vector<AcceptedForm> forms =
        AcceptedForms(c.q, FindVerbExtras(kExtras, c.q.Verb.Infinitive), c.allowances);
    EXPECT_EQ(Texts(forms), c.forms) << c.q.ExpectedAnswer;
    // The program's own form leads under every allowance in the table, including
    // kExpectedFormOnly.
    EXPECT_EQ(forms.front().Kind, AnswerForm::Expected);
  }

  const std::vector<AcceptedForm> heard =
      AcceptedForms(Asked(heieren, "Plusquamperfekt", "singulier", 2), FindVerbExtras(kExtras, "héieren"), {});
  // Must be an ASSERT: with too short a list an EXPECT would carry on and the next lines would
  // read past its end.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].Kind, AnswerForm::SecondParticiple);
  // Holds the bare participle, not the whole answer with pronoun and auxiliary.
  EXPECT_EQ(heard[1].Participle, "gehéiert");
}

TEST(AcceptedForms, NoOtherFormForAFormTheQuestionDoesNotBuild) {
  Question q = Asked(goen, "Perfekt", "singulier", 1);
  // The n-rule would give "ech si gaangen" before a g, so this text is not what the question
  // builds. No variant may then be derived from it, although the extras do hold "gaang" for goen.
  q.ExpectedAnswer = "ech sinn gaangen";
  EXPECT_EQ(Texts(AcceptedForms(q, FindVerbExtras(kExtras, "goen"), {})), std::vector<std::string>{q.ExpectedAnswer});

  // A person outside the tables has no form; the empty text stays the only one.
  Question outside = q;
  outside.Person = 4;
  outside.ExpectedAnswer = "";
  EXPECT_EQ(Texts(AcceptedForms(outside, FindVerbExtras(kExtras, "goen"), {})), std::vector<std::string>{""});
}

TEST(JudgeAnswer, TheDictionarysOtherFormsAreRightAndSayWhichTheProgramShows) {
  struct Case {
    Question q;
    const char* typed;
    bool right;
    AnswerForm accepted;
    const char* tooltip;
  };
  // "ech hunn héieren" keeps its nn because h does not drop it, while "ech hu gehéiert" loses it
  // before g. Crossing the two therefore yields an n-rule mistake and nothing else. In the rows
  // with "gaang" the participle is valid, so just the auxiliary or the capital is named;
  // "angestan" matches neither attested participle and is reported against the one the program
  // builds.
  const Case cases[] = {
      {Asked(goen, "Perfekt", "singulier", 1), "ech si gaangen", true, AnswerForm::Expected, ""},
      {Asked(goen, "Perfekt", "singulier", 1), "ech si gaang", true, AnswerForm::SecondParticiple,
       "En anere Partizip aus dem Wierderbuch; de Programm weist: ech si gaangen"},
      {Asked(heieren, "Perfekt", "singulier", 1), "ech hu gehéiert", true, AnswerForm::SecondParticiple,
       "En anere Partizip aus dem Wierderbuch; de Programm weist: ech hunn héieren"},
      {Asked(halen, "Perfekt", "singulier", 1), "ech hu gehal", true, AnswerForm::OtherEnEnding,
       "D'Endung -en ass fakultativ; de Programm weist: ech hu gehalen"},
      // The official pronouns go with every accepted form.
      {Asked(waeschen, "Perfekt", "pluriel", 1), "mir hunn eis gewäsch", true, AnswerForm::OtherEnEnding,
       "D'Endung -en ass fakultativ; de Programm weist: mir hunn äis gewäschen"},
      // The n-rule of the second participle, not of the built one: wrong, and diagnosed so.
      {Asked(heieren, "Perfekt", "singulier", 1), "ech hunn gehéiert", false, AnswerForm::Expected, "n-Regel"},
      {Asked(heieren, "Perfekt", "singulier", 1), "ech hu héieren", false, AnswerForm::Expected, "n-Regel"},
      // A second participle with another mistake: only that mistake is named.
      {Asked(goen, "Perfekt", "singulier", 1), "ech hu gaang", false, AnswerForm::Expected, "Hëllefsverb"},
      {Asked(goen, "Plusquamperfekt", "singulier", 2), "du waars Gaang", false, AnswerForm::Expected,
       "Grouss- a Klengschreiwung"},
      {Asked(anstoen, "Perfekt", "singulier", 2), "du hues angestan", false, AnswerForm::Expected,
       "Partizip: agestanen amplaz angestan"},
      {Asked(goen, "Perfekt", "singulier", 1), "ech si gegaang", false, AnswerForm::Expected,
       "Partizip: gaangen amplaz gegaang"},
  };
  for (const Case& c : cases) {
    // Adds the typed text to any failure in this round of the loop, as the checks below do not
    // print it themselves.
    SCOPED_TRACE(c.typed);
    const JudgedAnswer answer = JudgeAnswer(7, c.q, c.typed, kExtras);
    EXPECT_EQ(answer.Right, c.right);
    EXPECT_EQ(answer.Accepted, c.accepted);
    // Ties the two results together: a right answer carries no mistake even when it matched a
    // variant, and a wrong one must name at least one.
    EXPECT_EQ(answer.Mistake.Kinds.empty(), c.right);
    // The tooltip has three shapes: empty for the program's own form, a note with the program's
    // form for another accepted one, and the mistake labels for a wrong answer.
    EXPECT_EQ(VerdictTooltip(answer), c.tooltip);
  }
}

// An entry of sinn whose dictionary entry also attests hunn, and one of hunn with a second
// participle, an optional -en and sinn besides.
const TVerb0 erwaechen = ParseVerbLine(FixtureLine("er-wächen", "--  SI t", "aufwachen", "se réveiller"));
// The -en is dropped from the participle the program builds, not from the dictionary's: the lists
// below contain "gesprang" but no "gesprong".
const TVerb0 sprangen = ParseVerbLine(FixtureLine("sprangen", "--  H- N", "springen", "sauter"));
const VerbExtras kBothAuxiliaries = ParseVerbExtras(
    "infinitive\tparticiples\ten\tother_auxiliary\tpersons\n"
    "er-wächen\t\tto wake up\thunn\t\n"
    "sprangen\tgesprongen\tto jump\tsinn\t\n");

TEST(AcceptedForms, TheOtherAuxiliaryTheDictionaryAttestsWithEveryParticiple) {
  struct Case {
    Question q;
    AnswerAllowances allowances;
    std::vector<std::string> forms;
    // Equals the size of the list when no form uses the other auxiliary, so that the index check
    // then expects false throughout.
    std::size_t firstOther;  // the first form with the other auxiliary
  };
  // Switches off one field by name and keeps the defaults of the others, so the second participle
  // and the short -en form remain in the list.
  AnswerAllowances noOtherAuxiliary;
  noOtherAuxiliary.OtherAuxiliary = false;
  // The whole series with the entry's own auxiliary comes first and is then repeated with the
  // other one. For sprangen that makes three forms with "hutt" and the same three with "sidd", the
  // first of them at index 3. The bare participle has no auxiliary, so it yields a single form.
  const Case cases[] = {
      {Asked(erwaechen, "Perfekt", "singulier", 1), {}, {"ech sinn erwächt", "ech hunn erwächt"}, 1},
      {Asked(erwaechen, "Perfekt", "singulier", 2), {}, {"du bass erwächt", "du hues erwächt"}, 1},
      // Each with its own n-rule: the pronoun's before the auxiliary too.
      {AskedForm(erwaechen, "Plusquamperfekt", "singulier", 3, "m"), {}, {"hie war erwächt", "hien hat erwächt"}, 1},
      {Asked(erwaechen, "Plusquamperfekt", "pluriel", 3), {}, {"si waren erwächt", "si haten erwächt"}, 1},
      {Asked(erwaechen, "Partizip", "", 0), {}, {"erwächt"}, 1},
      {Asked(sprangen, "Perfekt", "pluriel", 2),
       {},
       {"dir hutt gesprangen", "dir hutt gesprongen", "dir hutt gesprang", "dir sidd gesprangen", "dir sidd gesprongen",
        "dir sidd gesprang"},
       3},
      {Asked(sprangen, "Perfekt", "pluriel", 2),
       noOtherAuxiliary,
       {"dir hutt gesprangen", "dir hutt gesprongen", "dir hutt gesprang"},
       3},
      {Asked(erwaechen, "Perfekt", "singulier", 1), kExpectedFormOnly, {"ech sinn erwächt"}, 1},
  };
  for (const Case& c : cases) {
    const std::vector<AcceptedForm> forms =
        AcceptedForms(c.q, FindVerbExtras(kBothAuxiliaries, c.q.Verb.Infinitive), c.allowances);
    EXPECT_EQ(Texts(forms), c.forms) << c.q.ExpectedAnswer;
    // Checks the flag on each form as well as the text, since the position alone decides here
    // which auxiliary a form should have.
    for (std::size_t i = 0; i < forms.size(); ++i)
      EXPECT_EQ(forms[i].OtherAuxiliary, i >= c.firstOther) << forms[i].Text;
  }
}

// Right with either auxiliary; a mistake beside the other auxiliary is named alone, and
// the other auxiliary is never one.
TEST(JudgeAnswer, TheOtherAuxiliaryIsRightAndNeverAMistake) {
  struct Case {
    Question q;
    const char* typed;
    bool right;
    const char* tooltip;
  };
  // A wrong text is measured against the nearer auxiliary. "ech hat erwächt" uses hunn, which is
  // attested for this verb, so the tense is the one thing wrong; "ech huet" has the right verb and
  // tense but the wrong person. Both "hu" and "si" fail on the n-rule because "erwächt" begins
  // with a vowel.
  const Case cases[] = {
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech hunn erwächt", true,
       "En anert Hëllefsverb aus dem Wierderbuch; de Programm weist: ech sinn erwächt"},
      {Asked(sprangen, "Perfekt", "pluriel", 2), "dir sidd gesprongen", true,
       "En anert Hëllefsverb aus dem Wierderbuch; en anere Partizip aus dem Wierderbuch; de Programm weist: dir "
       "hutt gesprangen"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech hu erwächt", false, "n-Regel"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech si erwächt", false, "n-Regel"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech huet erwächt", false, "Form vum Hëllefsverb"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech hat erwächt", false, "Verbzäit"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech hunn erwächd", false, "Partizip: erwächt amplaz erwächd"},
      {Asked(erwaechen, "Perfekt", "singulier", 1), "ech hunn ewächt", false, "Partizip: erwächt amplaz ewächt"},
      {AskedForm(erwaechen, "Plusquamperfekt", "singulier", 3, "m"), "hie hat erwächt", false, "n-Regel"},
      {AskedForm(erwaechen, "Plusquamperfekt", "singulier", 3, "m"), "hien hat erwächd", false,
       "Partizip: erwächt amplaz erwächd"},
      // The participle the program builds is named, as beside the entry's own auxiliary.
      {Asked(sprangen, "Perfekt", "pluriel", 2), "dir sidd gespronge", false, "Partizip: gesprangen amplaz gespronge"},
      // Without the attested one, the other auxiliary stays a mistake.
      {Asked(goen, "Perfekt", "singulier", 1), "ech hu gaangen", false, "Hëllefsverb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    VerbExtras extras = kBothAuxiliaries;
    // goen gets a second participle but no other auxiliary. This makes the last row a real test:
    // having an extras entry must not by itself excuse "hu" in place of "si".
    extras.emplace("goen", TVerbExtras({"gaang"}, "to go"));
    const JudgedAnswer answer = JudgeAnswer(1, c.q, c.typed, extras);
    EXPECT_EQ(answer.Right, c.right);
    EXPECT_EQ(VerdictTooltip(answer), c.tooltip);
  }
}

// Entries whose tables print the reflexive pronoun in brackets: a pronominal one, ones
// without a pronominal use (with a second participle, an -en, the other auxiliary, in
// the dative), one in its third persons alone, and an impersonal one.
const TVerb0 ameseieren = ParseVerbLine(FixtureLine("ameséieren", "PA  H- t", "amüsieren (sich)", "s'amuser"));
// The last argument, where present, is the participle the program shows, such as "geworf"; without
// it the participle is built from the infinitive, as "gepasst" is for passen.
const TVerb0 werfen = ParseVerbLine(FixtureLine("werfen", "--  H- M", "werfen", "jeter", "geworf"));
const TVerb0 bannen = ParseVerbLine(FixtureLine("bannen", "-A  H- M", "binden", "lier", "gebonnen"));
const TVerb0 schloen = ParseVerbLine(FixtureLine("schloen", "-A  H- I", "schlagen", "frapper", "geschloen"));
const TVerb0 virstellen = ParseVerbLine(FixtureLine("vir-stellen", "--  HS M", "vorstellen", "présenter", "gestallt"));
const TVerb0 passen = ParseVerbLine(FixtureLine("passen", "--  H- T", "passen", "convenir"));
const TVerb0 reenen = ParseVerbLine(FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"));
// In the last column A leads to "mech" and D to "dir" in the forms below, and persons after the
// letter limit the pronoun to them: passen takes "sech" in 3s and 3p but nothing for "ech". The A
// adds no form to goen, which has sinn alone, nor to the impersonal reenen. For er-wächen it works
// just with the attested hunn.
const VerbExtras kOptionalReflexives = ParseVerbExtras(
    "infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\n"
    "ameséieren\t\tto enjoy oneself\t\t\tA\n"
    "werfen\t\tto throw\t\t\tA\n"
    "bannen\tgebonn\tto bind\t\t\tA\n"
    "schloen\t\tto hit\tsinn\t\tA\n"
    "vir-stellen\t\tto introduce\t\t\tD\n"
    "passen\t\tto fit\t\t\tA 3s 3p\n"
    "reenen\t\tto rain\t\t\tA\n"
    "goen\t\tto go\t\t\tA\n"
    "er-wächen\t\tto wake up\thunn\t\tA\n");

// The other form beside each of the others, with the program's n-rule before what follows
// the auxiliary; a pronoun added never with sinn.
TEST(AcceptedForms, TheBracketedReflexiveWrittenAndLeftOut) {
  struct Case {
    Question q;
    AnswerAllowances allowances;
    std::vector<std::string> forms;
    // Runs parallel to forms. {0} is a list with one false element, not an empty vector of size 0,
    // because braces prefer the element list.
    std::vector<bool> otherReflexive;
  };
  // With this allowance off, a pronominal entry still shows its pronoun; what disappears is the
  // form without it.
  AnswerAllowances noReflexive;
  noReflexive.OptionalReflexive = false;
  // Whatever follows the auxiliary decides its n, so adding or removing the pronoun can change it:
  // "hu mech" but "hunn ameséiert", "hate geworf" but "haten äis". The flag marks a departure from
  // the entry's own use, not the presence of a pronoun. That is why "si hunn sech ameséiert" has 0
  // and "si haten sech gepasst" has 1.
  const Case cases[] = {
      {Asked(ameseieren, "Perfekt", "singulier", 1), {}, {"ech hu mech ameséiert", "ech hunn ameséiert"}, {0, 1}},
      // The n the dictionary keeps before "sech" goes with the entry's own form.
      {Asked(ameseieren, "Perfekt", "pluriel", 3),
       {},
       {"si hu sech ameséiert", "si hunn ameséiert", "si hunn sech ameséiert"},
       {0, 1, 0}},
      {Asked(werfen, "Perfekt", "singulier", 1), {}, {"ech hu geworf", "ech hu mech geworf"}, {0, 1}},
      {Asked(werfen, "Plusquamperfekt", "pluriel", 1), {}, {"mir hate geworf", "mir haten äis geworf"}, {0, 1}},
      {Asked(virstellen, "Perfekt", "singulier", 2), {}, {"du hues virgestallt", "du hues dir virgestallt"}, {0, 1}},
      {Asked(bannen, "Perfekt", "pluriel", 2),
       {},
       {"dir hutt gebonnen", "dir hutt gebonn", "dir hutt iech gebonnen", "dir hutt iech gebonn"},
       {0, 0, 1, 1}},
      {Asked(schloen, "Perfekt", "singulier", 1),
       {},
       {"ech hu geschloen", "ech si geschloen", "ech hu mech geschloen"},
       {0, 0, 1}},
      {Asked(passen, "Perfekt", "singulier", 1), {}, {"ech hu gepasst"}, {0}},
      {Asked(passen, "Plusquamperfekt", "pluriel", 3),
       {},
       {"si hate gepasst", "si hate sech gepasst", "si haten sech gepasst"},
       {0, 1, 1}},
      {AskedForm(passen, "Perfekt", "singulier", 3, "f"), {}, {"si huet gepasst", "si huet sech gepasst"}, {0, 1}},
      {Asked(reenen, "Perfekt", "singulier", 3), {}, {"ët huet gereent"}, {0}},
      {Asked(goen, "Perfekt", "singulier", 1), {}, {"ech si gaangen"}, {0}},
      {Asked(erwaechen, "Perfekt", "singulier", 1),
       {},
       {"ech sinn erwächt", "ech hunn erwächt", "ech hu mech erwächt"},
       {0, 0, 1}},
      {Asked(ameseieren, "Partizip", "", 0), {}, {"ameséiert"}, {0}},
      {Asked(ameseieren, "Perfekt", "singulier", 1), noReflexive, {"ech hu mech ameséiert"}, {0}},
      {Asked(werfen, "Perfekt", "singulier", 1), kExpectedFormOnly, {"ech hu geworf"}, {0}},
  };
  for (const Case& c : cases) {
    const std::vector<AcceptedForm> forms =
        AcceptedForms(c.q, FindVerbExtras(kOptionalReflexives, c.q.Verb.Infinitive), c.allowances);
    EXPECT_EQ(Texts(forms), c.forms) << c.q.ExpectedAnswer;
    std::vector<bool> otherReflexive;
    for (const AcceptedForm& form : forms) otherReflexive.push_back(form.OtherReflexive);
    // Compared as a whole, so a missing or surplus flag fails as well as a wrong one.
    EXPECT_EQ(otherReflexive, c.otherReflexive) << c.q.ExpectedAnswer;
  }
}

// Right either way, and said so; the form the program shows stays its own, and a mistake
// beside the bracketed reflexive is named alone.
TEST(JudgeAnswer, TheBracketedReflexiveIsRightEitherWay) {
  struct Case {
    Question q;
    const char* typed;
    bool right;
    const char* tooltip;  // for a wrong answer, its labels
  };
  // The notes can pile up in one tooltip: "dir hutt iech gebonn" differs from the program's form
  // in both pronoun and participle. Leaving out "mech" is fine, but "hu" must then become "hunn"
  // before "ameséiert", so the n-rule is named and the pronoun is not. For schloen sinn is
  // attested, yet not together with an added pronoun, hence the auxiliary mistake.
  const Case cases[] = {
      {Asked(ameseieren, "Perfekt", "singulier", 1), "ech hunn ameséiert", true,
       "Ouni Reflexivpronom aus dem Wierderbuch; de Programm weist: ech hu mech ameséiert"},
      {Asked(ameseieren, "Perfekt", "singulier", 1), "ech hu mech ameséiert", true, ""},
      {Asked(werfen, "Perfekt", "singulier", 1), "ech hu mech geworf", true,
       "Mat Reflexivpronom aus dem Wierderbuch; de Programm weist: ech hu geworf"},
      {Asked(werfen, "Plusquamperfekt", "pluriel", 1), "mir haten eis geworf", true,
       "Mat Reflexivpronom aus dem Wierderbuch; de Programm weist: mir hate geworf"},
      {Asked(bannen, "Perfekt", "pluriel", 2), "dir hutt iech gebonn", true,
       "Mat Reflexivpronom aus dem Wierderbuch; en anere Partizip aus dem Wierderbuch; de Programm weist: dir hutt "
       "gebonnen"},
      {Asked(passen, "Plusquamperfekt", "pluriel", 3), "si haten sech gepasst", true,
       "Mat Reflexivpronom aus dem Wierderbuch; de Programm weist: si hate gepasst"},
      {Asked(ameseieren, "Perfekt", "singulier", 1), "ech hu ameséiert", false, "n-Regel"},
      {Asked(schloen, "Perfekt", "singulier", 1), "ech si mech geschloen", false, "Hëllefsverb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const JudgedAnswer answer = JudgeAnswer(1, c.q, c.typed, kOptionalReflexives);
    EXPECT_EQ(answer.Right, c.right);
    EXPECT_EQ(VerdictTooltip(answer), c.tooltip);
    EXPECT_EQ(answer.Asked.ExpectedAnswer, c.q.ExpectedAnswer);
  }
}

TEST(JudgeAnswer, WithoutExtrasOnlyTheExpectedFormAndTheOfficialPronouns) {
  const Question q = Asked(halen, "Perfekt", "singulier", 1);
  EXPECT_FALSE(JudgeAnswer(1, q, "ech hu gehal", {}, kExpectedFormOnly).Right);
  // When the short participle is refused, it gets the label of the ending instead of being
  // reported as a wrong participle.
  EXPECT_EQ(JoinedLabels(JudgeAnswer(1, q, "ech hu gehal", {}, kExpectedFormOnly).Mistake), "-en-Endung");
  EXPECT_TRUE(JudgeAnswer(1, q, "ech hu gehal", {}).Right);  // an empty side file still takes the -en
  // "gaang" is known from the dictionary's extras alone, unlike the dropped -en. With an empty map
  // it stays wrong both under kExpectedFormOnly and under the defaults.
  EXPECT_FALSE(JudgeAnswer(1, Asked(goen, "Perfekt", "singulier", 1), "ech si gaang", {}, kExpectedFormOnly).Right);
  EXPECT_FALSE(JudgeAnswer(1, Asked(goen, "Perfekt", "singulier", 1), "ech si gaang", {}).Right);
}

}  // namespace

// Only when asked: blanks around the answer or doubled inside it, and a capital first
// letter; nothing else, and never called mistakes then.
TEST(JudgeAnswer, BlanksAndACapitalAreForgivenWhenAsked) {
  // This test stands after the unnamed namespace, whose goen, kExtras and Asked remain visible to
  // the rest of the file.
  struct Case {
    const char* typed;
    bool right;
    const char* tooltip;
  };
  // A no-break space, \xC2\xA0 in UTF-8, counts as a blank too. Forgiveness combines with the
  // other variants, so " Ech si gaang" is right and its tooltip names the participle first, then
  // the blanks and the capital.
  const Case cases[] = {
      {"ech si gaangen", true, ""},
      {" ech si gaangen  ", true, "Net gezielt: d'Espacen; de Programm weist: ech si gaangen"},
      {"ech  si\xC2\xA0gaangen", true, "Net gezielt: d'Espacen; de Programm weist: ech si gaangen"},
      {"Ech si gaangen", true, "Net gezielt: de grousse Buschtaf um Ufank; de Programm weist: ech si gaangen"},
      {" Ech si gaang", true,
       "En anere Partizip aus dem Wierderbuch; net gezielt: d'Espacen an de grousse Buschtaf um Ufank; de Programm "
       "weist: ech si gaangen"},
      {"ech Si gaangen", false, "Grouss- a Klengschreiwung"},        // a capital inside is not forgiven
      {"echsi gaangen", false, "Espacen"},                           // nor a missing blank
      {" Ech si gaange", false, "Partizip: gaangen amplaz gaange"},  // what is forgiven is not named
  };
  // Off by default, unlike the allowances for the dictionary's variants, so it has to be switched
  // on here.
  AnswerAllowances forgiving;
  forgiving.BlanksAndCapitals = true;
  const Question q = Asked(goen, "Perfekt", "singulier", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each text is judged twice, here with forgiveness and at the end of the loop with the
    // defaults, so the table also proves that the strict result has not changed.
    const JudgedAnswer answer = JudgeAnswer(1, q, c.typed, kExtras, forgiving);
    EXPECT_EQ(answer.Right, c.right);
    EXPECT_EQ(answer.Typed, c.typed);  // recorded as typed
    EXPECT_EQ(VerdictTooltip(answer), c.tooltip);
    // Not asked: each of them is wrong but the exact form.
    EXPECT_EQ(JudgeAnswer(1, q, c.typed, kExtras).Right, std::string(c.typed) == "ech si gaangen");
  }
}
