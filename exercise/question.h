#pragma once
// One question of the exercise: which verb, tense, person and expected form.

#include <optional>
#include <string>

#include "exercise/uniform_random.h"
#include "lexicon/verb.h"

// The check marks of the settings menu that shape a question.
struct QuestionSettings {
  bool AskParticiple = false;
  bool AskPerfekt = true;
  bool AskPlusquamperfekt = true;
  bool NoFrenchVerbs = false;  // skip infinitives ending in "éieren"
  bool NoEnEndings = false;
};

struct Question {
  TVerb0 Verb;               // the drawn entry
  bool NoEnEndings = false;  // as the expected form was built
  std::string Infinitive;    // as the learner writes it
  std::string German;
  std::string French;
  std::string Tense;        // a name of the Tenses table
  std::string Number;       // "singulier", "pluriel", or empty with "Partizip"
  int Person = 0;           // 1..3, or 0 with "Partizip"
  std::string Gender;       // "m", "f", "n", or empty
  std::string Description;  // the tense and person, as shown to the learner
  std::string ExpectedAnswer;
};

// Why no question can be asked; checked in this order.
enum class NoQuestion { NoTense, NoVerb };

std::optional<NoQuestion> WhyNoQuestion(const TVerbs0& verbs, const QuestionSettings& settings);

// Draws verb, tense, number, person and gender, in that order and each only when
// needed, and builds the expected form. Empty when WhyNoQuestion() has a reason. For an
// entry asked in some persons only (TVerb0::Persons), one draw among them, counted
// 1s 2s 3s 1p 2p 3p, takes the place of the number's and the person's.
std::optional<Question> DrawQuestion(const TVerbs0& verbs, const QuestionSettings& settings, UniformRandom& random);

// The same verb, tense, number, person and gender, with the expected form built for
// the current settings; empty when the settings no longer ask its tense or its verb, or
// the entry is no longer asked in its person. Draws nothing.
std::optional<Question> AskAgain(const Question& asked, const QuestionSettings& settings);

// "Fro 3 / 20".
std::string QuestionCaption(int number, int length);
