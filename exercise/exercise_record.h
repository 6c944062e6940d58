#pragma once
// What the running exercise has asked and what was answered wrong, for the review of
// the mistakes and for repeating them.

#include <array>
#include <string>
#include <vector>

#include "exercise/diagnosis.h"
#include "exercise/question.h"

struct JudgedAnswer {
  int Number = 0;  // of the question in its exercise, from 1
  Question Asked;
  std::string Typed;
  bool Right = false;
  Diagnosis Mistake;  // no kinds for a right answer
};

// IsRightAnswer's verdict on the typed text and, for a wrong answer, its diagnosis.
JudgedAnswer JudgeAnswer(int number, const Question& asked, const std::string& typed);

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
