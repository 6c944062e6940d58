/*
 * Hands on the five settings that shape a question, so that drawing one does not depend on the
 * others.
 */
#include "exercise_settings.h"

QuestionSettings ExerciseSettings::ForQuestions() const {
  QuestionSettings settings;
  settings.AskParticiple = AskParticiple;
  settings.AskPerfekt = AskPerfekt;
  settings.AskPlusquamperfekt = AskPlusquamperfekt;
  settings.NoFrenchVerbs = NoFrenchVerbs;
  settings.NoEnEndings = NoEnEndings;
  return settings;
}
