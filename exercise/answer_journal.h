#pragma once
// Where the session hands every judged answer before it returns the verdict, so that
// an answer the learner saw judged is never lost.

#include "exercise/exercise_record.h"

class AnswerJournal {
 public:
  virtual ~AnswerJournal() = default;
  // Called once per judged answer, before the step that judged it returns.
  virtual void Keep(const JudgedAnswer& answer) = 0;
};
