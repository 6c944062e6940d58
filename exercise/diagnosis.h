#pragma once
// What kind of mistake a wrong answer holds. The conjugator builds every form from its
// parts, so the forms a learner is likely to have confused with the right one can be
// built as well: the other auxiliary, another person, the other case of the reflexive
// pronoun, the n-rule the other way, the participle with or without -en.

#include <cstddef>
#include <string>
#include <vector>

#include "exercise/accepted_forms.h"
#include "exercise/question.h"
#include "lexicon/verb_extras.h"

// In the order the labels are shown: the words of the form first, then the spelling.
enum class MistakeKind {
  Pronoun,        // another subject pronoun, or none: de for du, mer for mir, hien for si
  Auxiliary,      // the other auxiliary, or none
  AuxiliaryForm,  // the right auxiliary in another person or number: du huet
  Tense,          // a form of the other tense
  Reflexive,      // the reflexive pronoun missing, in the other case, of another person, or too many
  Participle,     // another participle, or none
  NRule,          // a final n kept or dropped against the n-rule
  EnEnding,       // the optional -en written the other way
  Accents,        // an accent or diaeresis left out, added or another one
  Capitals,
  Blanks,  // missing, doubled, leading or trailing blanks
  Other,
};

struct Diagnosis {
  std::vector<MistakeKind> Kinds;  // each at most once, in the order above; none for a right answer
  std::string ExpectedParticiple;  // with MistakeKind::Participle: the right participle
  std::string TypedParticiple;     // and what stands in its place; empty when it is missing

  bool operator==(const Diagnosis& other) const {
    return Kinds == other.Kinds && ExpectedParticiple == other.ExpectedParticiple &&
           TypedParticiple == other.TypedParticiple;
  }
};

// Forms and answers longer than this, in bytes, are only "other".
inline constexpr std::size_t kLongestDiagnosedText = 1000;

// Nothing for an answer in one of the accepted forms (AcceptedForms, for the question
// with this expected form), at least one kind for any other. The question gives the
// entry, tense, person and -en setting the expected form was built from; an expected
// form they do not build is compared word by word alone. The mistakes are counted
// against the accepted form the answer comes nearest, so that a second participle, the
// other -en, the other auxiliary the dictionary attests or the reflexive pronoun it
// prints in brackets, written or left out, is never one. Linear in the length of the
// typed text, whatever its bytes.
Diagnosis DiagnoseAnswer(const std::string& expected, const std::string& typed, const Question& question,
                         const TVerbExtras* extras = nullptr, const AnswerAllowances& allowances = {});
