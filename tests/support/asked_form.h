#pragma once
// A question of one form, as the exercise asks it: every tense allowed, the expected
// form built for the -en setting given.

#include <string>

#include "exercise/question.h"

inline Question AskedForm(const TVerb0& verb, const std::string& tense, const std::string& number = "", int person = 0,
                          const std::string& gender = "", bool noEn = false) {
  Question q;
  q.Verb = verb;
  q.Tense = tense;
  q.Number = number;
  q.Person = person;
  q.Gender = gender;
  QuestionSettings every;
  every.AskParticiple = every.AskPerfekt = every.AskPlusquamperfekt = true;
  every.NoEnEndings = noEn;
  return *AskAgain(q, every);
}
