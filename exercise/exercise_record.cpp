/*
 * Judges a typed text against the accepted forms of its question and keeps a running record that
 * counts the judged answers by tense and stores a copy of the wrong ones.
 */
#include "exercise_record.h"

#include <algorithm>

#include "engine/word_tables.h"

JudgedAnswer JudgeAnswer(int number, const Question& asked, const std::string& typed, const VerbExtras& extras,
                         const AnswerAllowances& allowances) {
  JudgedAnswer answer;
  answer.Number = number;
  answer.Asked = asked;
  answer.Typed = typed;
  const TVerbExtras* entryExtras = FindVerbExtras(extras, asked.Verb.Infinitive);
  const std::vector<AcceptedForm> forms = AcceptedForms(asked, entryExtras, allowances);
  const AcceptedForm* accepted = AcceptedFormOf(typed, forms);
  // Blanks and a capital that are forgiven are neither checked nor called mistakes.
  std::string judged = typed;
  // The text is tried as typed first, so the two forgiven flags are set only when forgiving is
  // what made the answer right.
  if (!accepted && allowances.BlanksAndCapitals) {
    ForgivenAnswer forgiven = WithoutBlanksAndCapital(typed);
    judged = std::move(forgiven.Text);
    accepted = AcceptedFormOf(judged, forms);
    answer.ForgivenBlanks = accepted && forgiven.Blanks;
    answer.ForgivenCapital = accepted && forgiven.Capital;
  }
  answer.Right = accepted != nullptr;
  if (accepted) {
    answer.Accepted = accepted->Kind;
    answer.AcceptedOtherAuxiliary = accepted->OtherAuxiliary;
    answer.AcceptedOtherReflexive = accepted->OtherReflexive;
  } else answer.Mistake = DiagnoseAnswer(asked.ExpectedAnswer, judged, asked, entryExtras, allowances);
  return answer;
}

void ExerciseRecord::Clear() {
  mistakes_.clear();
  counts_ = {};
}

void ExerciseRecord::Add(const JudgedAnswer& answer) {
  const auto tense = std::find(Tenses.begin(), Tenses.end(), answer.Asked.Tense);
  // An answer whose tense is not in the table is counted nowhere, yet it is still kept below when
  // it is wrong.
  if (tense != Tenses.end()) {
    TenseCount& count = counts_[static_cast<std::size_t>(tense - Tenses.begin())];
    ++count.Asked;
    // The bool adds 1 for a wrong answer and 0 for a right one.
    count.Wrong += !answer.Right;
  }
  if (!answer.Right) mistakes_.push_back(answer);
}
