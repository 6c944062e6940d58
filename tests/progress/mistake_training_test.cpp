/*
 * Checks the two sides of training one kind of mistake. TrainingFor narrows a verb list and the
 * tenses asked to those that can show the kind, or gives nothing if none is left; TrainsMistake
 * then judges a single question by its form. The expected results are tables over a few fixture
 * verbs that differ in auxiliary, pronoun and participle, so changing one of those verbs can
 * change the rows.
 */
#include "progress/mistake_training.h"

#include <gtest/gtest.h>

#include "tests/progress/progress_fixture.h"

namespace {

// The expected lists follow this order, since comparing vectors compares order too. Some verbs are
// the only ones here for their kind: goen for the auxiliary, ameséieren for the reflexive pronoun,
// halen for the -en ending.
const TVerbs0 kVerbs = {kKafen, kGoen, kUnstraichen, kAmeseieren, kHalen, kReenen};

std::vector<std::string> Infinitives(const TVerbs0& verbs) {
  std::vector<std::string> infinitives;
  for (const TVerb0& verb : verbs) infinitives.push_back(verb.Infinitive);
  return infinitives;
}

// The perfect and pluperfect stay on in every row, so only the participle needs a field.
struct TrainingCase {
  MistakeKind kind;
  std::vector<std::string> verbs;
  bool participle;  // still asked
};

// A participle asked alone has no pronoun and no auxiliary, so the kinds that lie in those, or in
// the tense, switch it off. The n-rule keeps every verb although not every form shows it: kafen is
// listed, yet "du hues kaaft" does not train it.
TEST(MistakeTraining, DrawsFromTheVerbsAndTensesThatCanShowTheKind) {
  const std::vector<std::string> all = Infinitives(kVerbs);
  const TrainingCase cases[] = {
      {MistakeKind::Pronoun, all, false},
      {MistakeKind::Auxiliary, {"goen"}, false},
      {MistakeKind::AuxiliaryForm, all, false},
      {MistakeKind::Tense, all, false},
      {MistakeKind::Reflexive, {"ameséieren"}, false},
      {MistakeKind::Participle, {"goen", "un-sträichen"}, true},
      {MistakeKind::EnEnding, {"halen"}, true},
      {MistakeKind::NRule, all, true},
      {MistakeKind::Accents, all, true},
  };
  for (const TrainingCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const std::optional<MistakeTraining> training = TrainingFor(c.kind, kVerbs, EveryTense());
    ASSERT_TRUE(training);
    EXPECT_EQ(training->Kind, c.kind);
    EXPECT_EQ(Infinitives(training->Verbs), c.verbs);
    EXPECT_EQ(training->Settings.AskParticiple, c.participle);
    EXPECT_TRUE(training->Settings.AskPerfekt && training->Settings.AskPlusquamperfekt);
  }
}

TEST(MistakeTraining, NoTrainingWhereNothingCanBeDrawnForIt) {
  // These get no training even with all verbs and tenses on offer.
  for (MistakeKind kind : {MistakeKind::Capitals, MistakeKind::Blanks, MistakeKind::Other})
    EXPECT_FALSE(TrainingFor(kind, kVerbs, EveryTense())) << static_cast<int>(kind);

  // The verbs stay the same and only the tenses shrink: goen is still there for the auxiliary, but
  // no tense that uses one is asked, while the participle can still be trained.
  QuestionSettings participleOnly;
  participleOnly.AskParticiple = true;
  participleOnly.AskPerfekt = participleOnly.AskPlusquamperfekt = false;
  EXPECT_FALSE(TrainingFor(MistakeKind::Auxiliary, kVerbs, participleOnly));
  EXPECT_TRUE(TrainingFor(MistakeKind::Participle, kVerbs, participleOnly));

  // The verb settings count as well as the list: with ameséieren shut out, no verb is left for
  // this kind.
  QuestionSettings noFrench = EveryTense();
  noFrench.NoFrenchVerbs = true;  // the only pronominal verb ends in -éieren
  EXPECT_FALSE(TrainingFor(MistakeKind::Reflexive, kVerbs, noFrench));
}

struct FormCase {
  MistakeKind kind;
  Question question;
  bool trains;
};

// The n-rule is trained where a final n falls and also where it stays: hunn becomes hu before
// kaaft, but hien keeps its n before huet, and haten before äis. With no such n, as in "du hues
// kaaft", there is nothing to train. The auxiliary needs both the right verb and the right tense:
// goen counts in the perfect but not as a bare participle, and kafen not even in the perfect.
TEST(MistakeTraining, TellsTheFormsThatTrainTheKind) {
  const FormCase cases[] = {
      {MistakeKind::NRule, Form(kKafen, "Perfekt", "singulier", 1), true},       // ech hu kaaft
      {MistakeKind::NRule, Form(kKafen, "Perfekt", "singulier", 2), false},      // du hues kaaft
      {MistakeKind::NRule, Form(kKafen, "Perfekt", "singulier", 3, "m"), true},  // hien huet kaaft
      {MistakeKind::NRule, Form(kKafen, "Perfekt", "singulier", 3, "f"), false},
      {MistakeKind::NRule, Form(kUnstraichen, "Partizip"), true},  // ugestrach
      {MistakeKind::NRule, Form(kKafen, "Partizip"), false},
      {MistakeKind::NRule, Form(kAmeseieren, "Perfekt", "pluriel", 2), false},         // dir hutt iech
      {MistakeKind::NRule, Form(kAmeseieren, "Plusquamperfekt", "pluriel", 1), true},  // mir haten äis
      {MistakeKind::Accents, Form(kAmeseieren, "Partizip"), true},
      {MistakeKind::Accents, Form(kKafen, "Plusquamperfekt", "pluriel", 2), false},
      {MistakeKind::Accents, Form(kHalen, "Perfekt", "pluriel", 1), false},
      {MistakeKind::Auxiliary, Form(kGoen, "Perfekt", "singulier", 1), true},
      {MistakeKind::Auxiliary, Form(kGoen, "Partizip"), false},
      {MistakeKind::Auxiliary, Form(kKafen, "Perfekt", "singulier", 1), false},
      {MistakeKind::Reflexive, Form(kAmeseieren, "Perfekt", "singulier", 2), true},
      {MistakeKind::Participle, Form(kUnstraichen, "Plusquamperfekt", "pluriel", 3), true},
      {MistakeKind::Participle, Form(kHalen, "Partizip"), false},
      {MistakeKind::EnEnding, Form(kHalen, "Partizip"), true},
      {MistakeKind::Pronoun, Form(kReenen, "Perfekt", "singulier", 3, "n"), true},
      {MistakeKind::Tense, Form(kKafen, "Partizip"), false},
      {MistakeKind::Capitals, Form(kKafen, "Perfekt", "singulier", 1), false},
  };
  // The kind's number and the expected answer are printed on failure, which together point to the
  // row.
  for (const FormCase& c : cases)
    EXPECT_EQ(TrainsMistake(c.kind, c.question), c.trains)
        << static_cast<int>(c.kind) << ": " << c.question.ExpectedAnswer;
}

}  // namespace
