/*
 * Drives DrawQuestion with scripted numbers and checks both the question that comes out and the
 * draws it took. The draws pick the verb, then the tense, then as far as needed number, person and
 * gender; the conjugated form becomes ExpectedAnswer. The question carries its verb and form
 * along, so AskAgain can build it anew under changed settings without drawing. WhyNoQuestion tells
 * beforehand whether a draw can succeed, and DrawQuestion has to agree with it.
 */
#include "exercise/question.h"

#include <gtest/gtest.h>

#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"
#include "tests/support/scripted_random.h"

namespace {

TVerb0 Entry(const std::string& infinitive, const std::string& codes, const std::string& german = "de",
             const std::string& french = "fr", const std::string& participle = "") {
  return ParseVerbLine(FixtureLine(infinitive, codes, german, french, participle));
}

// The capital T gives the participle a ge-, so kafen is gekaaft throughout these tests; the small
// t of studeieren gives studéiert.
const TVerb0 kafen = Entry("kafen", "--  H- T", "kaufen", "acheter");
const TVerb0 reenen = Entry("reenen", "I-  H- T", "regnen", "pleuvoir");
const TVerb0 schneien = Entry("schneien", "i-  H- T", "schneien", "neiger");
const TVerb0 halen = Entry("halen", "-A  H- N", "halten", "tenir");
const TVerb0 studeieren = Entry("studéieren", "--  H- t", "studieren", "étudier");
// NoFrenchVerbs leaves this verb out as well as studéieren: both end in éieren.
const TVerb0 heieren = Entry("héieren", "--  H- I", "hören", "entendre", "héieren");
const TVerb0 opmaachen = Entry("op-maachen", "--  HS T", "öffnen", "ouvrir");
const TVerb0 fleiwen = Entry("fléiwen", "PD  H- T", "sich beeilen", "se dépêcher");

TVerb0 InPersons(TVerb0 verb, PersonSet persons) {
  // The verb came in by value, so the shared constant passed in keeps its own persons; a case
  // below narrows reenen this way.
  verb.Persons = persons;
  return verb;
}
// Asked as the dictionary conjugates them: in the third persons, in the third singular.
const TVerb0 entstoen =
    InPersons(Entry("ent-stoen", "--  SI I", "entstehen", "naître", "entstanen"), PersonBit(1, 3) | PersonBit(2, 3));
// PersonBit takes the number first, 1 for singular and 2 for plural, then the person.
const TVerb0 ufalen = InPersons(Entry("un-falen", "--  SS I", "anfallen", "s'accumuler", "gefall"), PersonBit(1, 3));

// The parameters stand in the order of the tense draw: 0 Partizip, 1 Perfekt, 2 Plusquamperfekt.
QuestionSettings Tenses(bool participle, bool perfekt, bool plusquamperfekt) {
  QuestionSettings settings;
  settings.AskParticiple = participle;
  settings.AskPerfekt = perfekt;
  settings.AskPlusquamperfekt = plusquamperfekt;
  return settings;
}

// Each case scripts the draws (verb index, tense index, number, person, gender as far as
// the question needs them) and gives the bounds the draws must be made with.
struct DrawCase {
  const char* name;
  TVerbs0 verbs;
  QuestionSettings settings;
  std::deque<int> draws;
  // One bound for each draw, the count of choices: {2, 3, 2, 3, 3} is two verbs, three tenses, two
  // numbers, three persons and three genders.
  std::vector<int> bounds;
  const char* infinitive;
  const char* description;
  const char* expected;
};

TEST(DrawQuestion, DrawsInOrderAndOnlyWhatTheQuestionNeeds) {
  QuestionSettings noFrench;
  noFrench.NoFrenchVerbs = true;
  QuestionSettings noEn = Tenses(true, false, false);
  noEn.NoEnEndings = true;
  // In the first case 1 picks kafen of two verbs, 2 Plusquamperfekt, 0 singular, 2 the third
  // person and 1 the gender f. An unwanted tense or verb costs a draw and is drawn anew with the
  // same bound: with Plusquamperfekt alone, 0 and 1 are refused and 2 is taken, hence three bounds
  // of 3. A verb limited to some persons takes one draw among them in place of number and person,
  // with bound 2 for entstoen and 1 for ufalen.
  const DrawCase cases[] = {
      {"third person singular draws a gender",
       {halen, kafen},
       {},
       {1, 2, 0, 2, 1},
       {2, 3, 2, 3, 3},
       "kafen",
       "Plusquamperfekt (3. Pers. singulier, f)",
       "si hat gekaaft"},
      {"neuter",
       {kafen},
       {},
       {0, 1, 0, 2, 2},
       {1, 3, 2, 3, 3},
       "kafen",
       "Perfekt (3. Pers. singulier, n)",
       "hatt huet gekaaft"},
      {"masculine",
       {kafen},
       {},
       {0, 1, 0, 2, 0},
       {1, 3, 2, 3, 3},
       "kafen",
       "Perfekt (3. Pers. singulier, m)",
       "hien huet gekaaft"},
      {"first person draws no gender",
       {kafen},
       {},
       {0, 1, 0, 0},
       {1, 3, 2, 3},
       "kafen",
       "Perfekt (1. Pers. singulier)",
       "ech hu gekaaft"},
      {"plural third person draws no gender",
       {kafen},
       {},
       {0, 2, 1, 2},
       {1, 3, 2, 3},
       "kafen",
       "Plusquamperfekt (3. Pers. pluriel)",
       "si hate gekaaft"},
      {"participle draws neither number nor person",
       {kafen},
       Tenses(true, true, true),
       {0, 0},
       {1, 3},
       "kafen",
       "Partizip",
       "gekaaft"},
      {"unticked tenses are drawn again",
       {kafen},
       Tenses(false, false, true),
       {0, 0, 1, 2, 1, 1},
       {1, 3, 3, 3, 2, 3},
       "kafen",
       "Plusquamperfekt (2. Pers. pluriel)",
       "dir hat gekaaft"},
      {"impersonal verb: third singular neuter, no more draws",
       {reenen},
       {},
       {0, 1},
       {1, 3},
       "reenen",
       "Perfekt (3. Pers. singulier, n)",
       "ët huet gereent"},
      {"impersonal kind in lower case",
       {schneien},
       {},
       {0, 2},
       {1, 3},
       "schneien",
       "Plusquamperfekt (3. Pers. singulier, n)",
       "ët hat geschneit"},
      {"impersonal participle", {reenen}, Tenses(true, false, false), {0, 0}, {1, 3}, "reenen", "Partizip", "gereent"},
      {"éieren verbs are drawn again when excluded",
       {studeieren, heieren, kafen},
       noFrench,
       {0, 1, 2, 1, 1, 0},
       {3, 3, 3, 3, 2, 3},
       "kafen",
       "Perfekt (1. Pers. pluriel)",
       "mir hu gekaaft"},
      {"éieren verbs are asked when allowed",
       {studeieren, kafen},
       {},
       {0, 1, 0, 0},
       {2, 3, 2, 3},
       "studéieren",
       "Perfekt (1. Pers. singulier)",
       "ech hu studéiert"},
      {"the -en setting reaches the conjugator", {halen}, noEn, {0, 0}, {1, 3}, "halen", "Partizip", "gehal"},
      {"the infinitive is shown as written",
       {opmaachen},
       {},
       {0, 1, 1, 1},
       {1, 3, 2, 3},
       "opmaachen",
       "Perfekt (2. Pers. pluriel)",
       "dir hutt opgemaacht"},
      {"some persons only: one draw among them, the plural third",
       {entstoen},
       {},
       {0, 1, 1},
       {1, 3, 2},
       "entstoen",
       "Perfekt (3. Pers. pluriel)",
       "si sinn entstanen"},
      {"some persons only: the singular third draws its gender",
       {entstoen},
       {},
       {0, 2, 0, 1},
       {1, 3, 2, 3},
       "entstoen",
       "Plusquamperfekt (3. Pers. singulier, f)",
       "si war entstanen"},
      {"one person only: a draw below 1",
       {ufalen},
       {},
       {0, 1, 0, 2},
       {1, 3, 1, 3},
       "ufalen",
       "Perfekt (3. Pers. singulier, n)",
       "hatt ass ugefall"},
      {"the participle of an entry of some persons draws none",
       {entstoen},
       Tenses(true, false, false),
       {0, 0},
       {1, 3},
       "entstoen",
       "Partizip",
       "entstanen"},
      {"an impersonal entry ignores persons",
       {InPersons(reenen, PersonBit(2, 3))},
       {},
       {0, 1},
       {1, 3},
       "reenen",
       "Perfekt (3. Pers. singulier, n)",
       "ët huet gereent"},
      {"pronominal verbs show sech",
       {fleiwen},
       {},
       {0, 1, 0, 0},
       {1, 3, 2, 3},
       "sech fléiwen",
       "Perfekt (1. Pers. singulier)",
       "ech hu mir gefléift"},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(c.draws);
    const std::optional<Question> q = DrawQuestion(c.verbs, c.settings, random);
    // ASSERT, because the lines below dereference q.
    ASSERT_TRUE(q.has_value());
    // Comparing the bounds fixes the number and order of the draws, which the resulting text alone
    // would not show: a needless gender draw for a first person would leave the sentence as it is.
    EXPECT_EQ(random.Bounds(), c.bounds);
    EXPECT_TRUE(random.AllUsed());
    EXPECT_EQ(q->Infinitive, c.infinitive);
    EXPECT_EQ(q->Description, c.description);
    EXPECT_EQ(q->ExpectedAnswer, c.expected);
  }
}

TEST(DrawQuestion, CarriesTheGlossesAndTheConjugatorArguments) {
  ScriptedRandom random({0, 1, 0, 2, 1});
  const std::optional<Question> q = DrawQuestion({kafen}, {}, random);
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(q->German, "kaufen");
  EXPECT_EQ(q->French, "acheter");
  EXPECT_EQ(q->Tense, "Perfekt");
  EXPECT_EQ(q->Number, "singulier");
  EXPECT_EQ(q->Person, 3);
  EXPECT_EQ(q->Gender, "f");
  // Verb keeps the entry itself, not just the infinitive shown, since AskAgain conjugates from it.
  EXPECT_EQ(q->Verb.Infinitive, "kafen");
  EXPECT_FALSE(q->NoEnEndings);
}

TEST(AskAgain, TheSameQuestionForTheSettingsOfTheMoment) {
  QuestionSettings participle = Tenses(true, false, false);
  ScriptedRandom random({0, 0});
  const Question asked = *DrawQuestion({halen}, participle, random);
  EXPECT_EQ(asked.ExpectedAnswer, "gehalen");

  // Just NoEnEndings changes between the two calls, and AskAgain conjugates afresh: gehalen
  // becomes gehal. The new question takes on the setting it was built with, while asked stays as
  // it was.
  participle.NoEnEndings = true;
  const std::optional<Question> again = AskAgain(asked, participle);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->ExpectedAnswer, "gehal");
  EXPECT_TRUE(again->NoEnEndings);
  EXPECT_EQ(again->Description, "Partizip");
  EXPECT_EQ(again->Infinitive, "halen");
  EXPECT_EQ(again->German, "halten");

  // A tense no longer ticked, or a verb no longer allowed, is not asked again.
  EXPECT_FALSE(AskAgain(asked, Tenses(false, true, true)).has_value());
  QuestionSettings noFrench;
  noFrench.NoFrenchVerbs = true;
  ScriptedRandom french({0, 1, 0, 2, 1});
  const Question studied = *DrawQuestion({studeieren}, {}, french);
  EXPECT_EQ(AskAgain(studied, {})->ExpectedAnswer, "si huet studéiert");
  EXPECT_FALSE(AskAgain(studied, noFrench).has_value());
}

// A form of a person the entry is no longer asked in is not asked again, as after a new
// side file; the participle and the entry's persons are.
TEST(AskAgain, OnlyInThePersonsOfTheEntry) {
  ScriptedRandom random({0, 1, 0, 0});
  const Question first = *DrawQuestion({kafen}, {}, random);
  ASSERT_EQ(first.Description, "Perfekt (1. Pers. singulier)");
  EXPECT_TRUE(AskAgain(first, {}).has_value());
  // The persons are narrowed in a copy of the question, since AskAgain is given no lexicon and
  // checks number and person against Verb.Persons. The first person singular is then refused, the
  // third plural accepted.
  Question narrowed = first;
  narrowed.Verb.Persons = PersonBit(1, 3) | PersonBit(2, 3);
  EXPECT_FALSE(AskAgain(narrowed, {}).has_value());
  narrowed.Number = "pluriel";
  narrowed.Person = 3;
  EXPECT_EQ(AskAgain(narrowed, {})->ExpectedAnswer, "si hu gekaaft");
  // A participle has an empty number and person 0, which neither of the two person bits covers, so
  // the persons must not be checked for it.
  narrowed.Tense = "Partizip";
  narrowed.Number = "";
  narrowed.Person = 0;
  EXPECT_EQ(AskAgain(narrowed, Tenses(true, false, false))->ExpectedAnswer, "gekaaft");
}

TEST(WhyNoQuestion, NamesTheFirstObstacleAndNothingIsDrawn) {
  QuestionSettings noFrench;
  noFrench.NoFrenchVerbs = true;
  struct Case {
    const char* name;
    TVerbs0 verbs;
    QuestionSettings settings;
    std::optional<NoQuestion> expected;
  };
  // The first row lacks both a tense and a verb and expects NoTense, so the tenses are checked
  // first. nullopt means that a question can be drawn.
  const Case cases[] = {
      {"no tense, even without verbs", {}, Tenses(false, false, false), NoQuestion::NoTense},
      {"no tense", {kafen}, Tenses(false, false, false), NoQuestion::NoTense},
      {"empty lexicon", {}, {}, NoQuestion::NoVerb},
      {"only éieren verbs, excluded", {studeieren, heieren}, noFrench, NoQuestion::NoVerb},
      {"only éieren verbs, allowed", {studeieren, heieren}, {}, std::nullopt},
      {"one verb left", {studeieren, kafen}, noFrench, std::nullopt},
      {"participle alone", {kafen}, Tenses(true, false, false), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WhyNoQuestion(c.verbs, c.settings), c.expected);
    // Refused verbs and tenses are drawn again, so drawing with nothing to find would never end;
    // DrawQuestion has to give up before the first number. The empty script stands for that.
    if (c.expected) {
      ScriptedRandom noDraws;
      EXPECT_EQ(DrawQuestion(c.verbs, c.settings, noDraws), std::nullopt);
    } else {
      // A script would not fit here, because the number of repeated draws is open: with studeieren
      // excluded, kafen may come up at the first draw or later.
      SeededRandom random;
      EXPECT_TRUE(DrawQuestion(c.verbs, c.settings, random).has_value());
    }
  }
}

TEST(QuestionCaption, NumbersInDecimal) {
  EXPECT_EQ(QuestionCaption(3, 20), "Fro 3 / 20");
  // The largest 32-bit total is written without any grouping of its digits.
  EXPECT_EQ(QuestionCaption(12, 2147483647), "Fro 12 / 2147483647");
}

}  // namespace
