#include "exercise_record.h"

#include <algorithm>

#include "engine/word_tables.h"
#include "exercise/answer_check.h"

JudgedAnswer JudgeAnswer(int number, const Question& asked, const std::string& typed) {
  JudgedAnswer answer;
  answer.Number = number;
  answer.Asked = asked;
  answer.Typed = typed;
  answer.Right = IsRightAnswer(typed, asked.ExpectedAnswer);
  if (!answer.Right) answer.Mistake = DiagnoseAnswer(asked.ExpectedAnswer, typed, asked);
  return answer;
}

void ExerciseRecord::Clear() {
  mistakes_.clear();
  counts_ = {};
}

void ExerciseRecord::Add(const JudgedAnswer& answer) {
  const auto tense = std::find(Tenses.begin(), Tenses.end(), answer.Asked.Tense);
  if (tense != Tenses.end()) {
    TenseCount& count = counts_[static_cast<std::size_t>(tense - Tenses.begin())];
    ++count.Asked;
    count.Wrong += !answer.Right;
  }
  if (!answer.Right) mistakes_.push_back(answer);
}
