#pragma once
// The forms an answer may take and still be right: the form the program shows, and
// the forms the dictionary gives besides it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/question.h"
#include "lexicon/verb_extras.h"

// What the answer check takes besides the expected form and the official pronouns
// (IsRightAnswer); each is one more way an answer may be right.
struct AnswerAllowances {
  bool SecondParticiples = true;  // another participle the dictionary gives for the entry
  bool OtherEnEnding = true;      // the optional -en written the other way
  // Blanks before or after the answer or doubled between its words, and a capital
  // first letter, are not counted; only when the learner asks for it.
  bool BlanksAndCapitals = false;
  bool OtherAuxiliary = true;     // the other auxiliary the dictionary attests for the entry
  bool OptionalReflexive = true;  // the reflexive pronoun the dictionary prints in brackets, written or not
};

// The expected form and the official pronouns alone, as the answer was judged before.
inline constexpr AnswerAllowances kExpectedFormOnly{false, false, false, false, false};

// What BlanksAndCapitals leaves of a typed answer: its words with one blank between them,
// the first letter in lower case.
struct ForgivenAnswer {
  std::string Text;
  bool Blanks = false;   // blanks were left out
  bool Capital = false;  // the first letter was a capital
};
ForgivenAnswer WithoutBlanksAndCapital(std::string_view typed);

enum class AnswerForm { Expected, SecondParticiple, OtherEnEnding };

struct AcceptedForm {
  AnswerForm Kind;              // by its participle
  std::string Text;             // the whole form
  std::string Participle;       // the participle in it
  bool OtherAuxiliary = false;  // with the other auxiliary the dictionary attests
  bool OtherReflexive = false;  // with the reflexive pronoun written or left out the other way
};

// The entry with the other auxiliary its extras attest; none when they attest none.
std::optional<TVerb0> WithOtherAuxiliary(const TVerb0& verb, const TVerbExtras* extras);

// The entry with the reflexive pronoun the other way in the person of number and person
// (as Conjugate() reads them) where its extras print it in brackets there: a pronominal
// entry without it, another one pronominal in the extras' case. None elsewhere, and none
// for an impersonal entry, whose kind has no pronominal form.
std::optional<TVerb0> WithOtherReflexive(const TVerb0& verb, const TVerbExtras* extras, const std::string& number,
                                         int person);

// The expected form first, then each other form that the allowances take and that
// differs from those before it: with the entry's auxiliary, then with the other one the
// dictionary attests, each with the built participle, the dictionary's others and the
// other -en; then all of them again with the optional reflexive pronoun the other way
// (one added takes hunn alone); then those with the dictionary's n before "sech". Only the expected form when the
// question does not build it, since no other form can be told for a form the program
// did not make. Linear in the participles.
std::vector<AcceptedForm> AcceptedForms(const Question& q, const TVerbExtras* extras,
                                        const AnswerAllowances& allowances);

// The first of the forms that IsRightAnswer() takes the typed text for, or none.
const AcceptedForm* AcceptedFormOf(std::string_view typed, const std::vector<AcceptedForm>& forms);
