/*
 * Decides which lexicon entries can provoke a given kind of mistake, and whether a given question
 * does. TrainingFor filters the lexicon by what an entry alone settles. TrainsMistake repeats that
 * test on a finished question and adds those that need its tense, person or expected answer, so a
 * question drawn from a training of NRule or Accents may still fail it.
 */
#include "mistake_training.h"

#include <algorithm>
#include <string_view>

#include "engine/conjugate.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"

namespace {

bool NeedsCompoundTense(MistakeKind kind) {
  return kind == MistakeKind::Pronoun || kind == MistakeKind::Tense || kind == MistakeKind::Auxiliary ||
         kind == MistakeKind::AuxiliaryForm || kind == MistakeKind::Reflexive;
}

bool HasTraining(MistakeKind kind) {
  return kind != MistakeKind::Capitals && kind != MistakeKind::Blanks && kind != MistakeKind::Other;
}

// What the entry alone decides.
bool VerbCanShow(MistakeKind kind, const TVerb0& verb) {
  switch (kind) {
    case MistakeKind::Auxiliary:
      return !IsCode(verb.Auxiliary, 'H');
    case MistakeKind::Reflexive:
      return IsCode(verb.Kind, 'P');
    case MistakeKind::Participle:
      return StoresParticiple(verb.ParticipleType);
    case MistakeKind::EnEnding:
      // The two calls differ only in the last flag; equal results mean that the verb leaves no
      // ending to get wrong.
      return Conjugate(verb, std::string(Tenses[1]), "", 0, "", false) !=
             Conjugate(verb, std::string(Tenses[1]), "", 0, "", true);
    default:
      return true;
  }
}

// "b" stands for any word before which the n-rule drops a final n.
bool EndsInDroppableN(std::string_view word) { return NRuleDroppedBytes(word, "b") > 0; }

bool NRuleDecides(const Question& q) {
  if (const std::optional<CompoundWords> words = CompoundFormWords(q.Verb, q.Tense, q.Number, q.Person, q.Gender))
    if (EndsInDroppableN(words->Pronoun) || EndsInDroppableN(words->Auxiliary) ||
        (!words->Reflexive.empty() && EndsInDroppableN(words->Reflexive)))
      return true;
  // The prefix is what stands before the hyphen: an infinitive beginning with "un-" gives "un".
  const std::size_t hyphen = q.Verb.Infinitive.find('-');
  return IsCode(q.Verb.PrefixType, 'S') && hyphen != std::string::npos &&
         EndsInDroppableN(std::string_view(q.Verb.Infinitive).substr(0, hyphen));
}

bool HasAccent(const std::string& form) {
  // UTF-8 writes letters outside ASCII in bytes from 0x80 up. Without the cast a signed char would
  // hold them as negative numbers and the test would miss them.
  return std::any_of(form.begin(), form.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::optional<MistakeTraining> TrainingFor(MistakeKind kind, const TVerbs0& verbs, const QuestionSettings& settings) {
  if (!HasTraining(kind)) return std::nullopt;
  MistakeTraining training{kind, {}, settings};
  // Cleared before WhyNoQuestion looks, so that its check covers the settings the training will
  // use.
  if (NeedsCompoundTense(kind)) training.Settings.AskParticiple = false;
  std::copy_if(verbs.begin(), verbs.end(), std::back_inserter(training.Verbs),
               [&](const TVerb0& verb) { return VerbCanShow(kind, verb); });
  if (WhyNoQuestion(training.Verbs, training.Settings)) return std::nullopt;
  return training;
}

bool TrainsMistake(MistakeKind kind, const Question& question) {
  if (!HasTraining(kind) || !VerbCanShow(kind, question.Verb)) return false;
  if (NeedsCompoundTense(kind) && question.Tense == Tenses[1]) return false;
  if (kind == MistakeKind::NRule) return NRuleDecides(question);
  if (kind == MistakeKind::Accents) return HasAccent(question.ExpectedAnswer);
  return true;
}
