#pragma once
// Which forms train a kind of mistake: those that give the learner the chance to make
// it again.
//
// - Pronoun, AuxiliaryForm, Tense: any Perfekt or Plusquamperfekt form (the participle
//   alone has no pronoun and no auxiliary).
// - Auxiliary: a Perfekt or Plusquamperfekt form of a verb that takes sinn.
// - Reflexive: a Perfekt or Plusquamperfekt form of a pronominal verb.
// - Participle: any form of a verb whose participle is irregular or has metaphony (the
//   ones the lexicon stores instead of building).
// - EnEnding: any form of a verb whose participle takes the optional -en.
// - NRule: a form in which the n-rule decides: a pronoun, auxiliary or reflexive pronoun
//   before another word, or the prefix of a separable verb, that ends in an n the rule
//   may drop (ech hu kaaft, si hunn ugestrach, ugestrach).
// - Accents: a form with an accent or a diaeresis (ameséiert, äis, gewäsch).
// - Capitals, Blanks, Other: no choice of verb or form makes them likelier; none.

#include <optional>

#include "exercise/diagnosis.h"
#include "exercise/question.h"

// The entries and settings to draw a training question from: the lexicon's entries that
// can show the kind, in their order, and the learner's settings less the tenses that
// cannot. Empty when the kind has no training or nothing can be drawn for it.
struct MistakeTraining {
  MistakeKind Kind = MistakeKind::Other;
  TVerbs0 Verbs;
  QuestionSettings Settings;
};
std::optional<MistakeTraining> TrainingFor(MistakeKind kind, const TVerbs0& verbs, const QuestionSettings& settings);

// True when the question is one of the forms that train the kind.
bool TrainsMistake(MistakeKind kind, const Question& question);
