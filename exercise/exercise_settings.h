#pragma once
// The settings of the exercise: the check marks of the menu "Astellungen" and the number
// of questions.

#include "exercise/question.h"

struct ExerciseSettings {
  bool AskParticiple = false;
  bool AskPerfekt = true;
  bool AskPlusquamperfekt = true;
  bool OutOf100 = false;
  bool NoFrenchVerbs = false;  // no infinitive ending in "éieren"
  bool HideInfinitive = false;
  bool NoEnEndings = false;
  bool ExplainMistakes = false;
  bool EnglishGlosses = false;            // the English gloss in place of the French one, where there is one
  bool ForgiveBlanksAndCapitals = false;  // blanks around or doubled and a capital first letter are right
  bool AnswerWithEnter = false;           // Enter in the answer does what the button does
  bool MoreVerbs = false;                 // the second list of verbs too, where it could be read
  // Of the next exercise: 0 until the lexicon is read, then 20, at least 5 once set.
  int QuestionSetting = 0;

  // What shapes the drawing of a question.
  QuestionSettings ForQuestions() const;
};
