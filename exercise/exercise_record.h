#pragma once
// What the running exercise has asked and what was answered wrong, for the review of
// the mistakes and for repeating them.

#include <array>
#include <string>
#include <vector>

#include "exercise/accepted_forms.h"
#include "exercise/diagnosis.h"
#include "exercise/question.h"
#include "lexicon/verb_extras.h"

struct JudgedAnswer {
  int Number = 0;  // of the question in its exercise, from 1
  Question Asked;
  std::string Typed;
  bool Right = false;                          // counted as right
  AnswerForm Accepted = AnswerForm::Expected;  // for a right answer, the form it is
  bool AcceptedOtherAuxiliary = false;         // and whether it has the dictionary's other auxiliary
  bool AcceptedOtherReflexive = false;         // or its optional reflexive pronoun the other way
  bool ForgivenBlanks = false;                 // right once its blanks were left out
  bool ForgivenCapital = false;                // right once its first letter was lowered
  Diagnosis Mistake;                           // no kinds for a right answer
};

// Right when the typed text is one of the question's accepted forms (AcceptedForms, with
// the entry's extras found by its infinitive); a wrong answer gets its diagnosis.
JudgedAnswer JudgeAnswer(int number, const Question& asked, const std::string& typed, const VerbExtras& extras,
                         const AnswerAllowances& allowances = {});

struct TenseCount {
  int Asked = 0;  // answered, right or wrong
  int Wrong = 0;
};

class ExerciseRecord {
 public:
  void Clear();
  void Add(const JudgedAnswer& answer);

  // The wrong answers in the order they were given.
  const std::vector<JudgedAnswer>& Mistakes() const { return mistakes_; }
  // By the index of the Tenses table less one: Partizip, Perfekt, Plusquamperfekt.
  const std::array<TenseCount, 3>& CountsByTense() const { return counts_; }

 private:
  std::vector<JudgedAnswer> mistakes_;
  std::array<TenseCount, 3> counts_{};
};
