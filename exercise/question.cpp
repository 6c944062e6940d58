#include "question.h"

#include <algorithm>
#include <limits>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "engine/letters.h"
#include "engine/word_tables.h"

namespace {

bool IsAsked(const QuestionSettings& settings, int tense) {
  const bool asked[] = {settings.AskParticiple, settings.AskPerfekt, settings.AskPlusquamperfekt};
  return asked[tense - 1];
}

bool MayBeAsked(const TVerb0& verb, const QuestionSettings& settings) {
  return !settings.NoFrenchVerbs || !EndsWithEieren(verb.Infinitive);
}

std::string Describe(const Question& q) {
  if (q.Tense == Tenses[1]) return q.Tense;
  std::string text = q.Tense + " (" + std::to_string(q.Person) + ". Pers. " + q.Number;
  if (!q.Gender.empty()) text += ", " + q.Gender;
  return text + ")";
}

// Fills in what follows from the entry, the tense, number, person and gender.
void Complete(Question& q, bool noEnEndings) {
  q.NoEnEndings = noEnEndings;
  q.Infinitive = DisplayInfinitive(q.Verb.Infinitive, q.Verb.Kind);
  q.German = q.Verb.German;
  q.French = q.Verb.French;
  q.Description = Describe(q);
  q.ExpectedAnswer = Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, noEnEndings);
}

}  // namespace

std::optional<NoQuestion> WhyNoQuestion(const TVerbs0& verbs, const QuestionSettings& settings) {
  if (!settings.AskParticiple && !settings.AskPerfekt && !settings.AskPlusquamperfekt) return NoQuestion::NoTense;
  const bool anyVerb =
      std::any_of(verbs.begin(), verbs.end(), [&](const TVerb0& verb) { return MayBeAsked(verb, settings); });
  if (!anyVerb) return NoQuestion::NoVerb;
  return std::nullopt;
}

std::optional<Question> DrawQuestion(const TVerbs0& verbs, const QuestionSettings& settings, UniformRandom& random) {
  if (WhyNoQuestion(verbs, settings)) return std::nullopt;

  const int count = static_cast<int>(std::min<std::size_t>(verbs.size(), std::numeric_limits<int>::max()));
  const TVerb0* verb = nullptr;
  do {
    verb = &verbs[static_cast<std::size_t>(random.Below(count))];
  } while (!MayBeAsked(*verb, settings));

  int tense = 0;
  do {
    tense = 1 + random.Below(Tenses.Count);
  } while (!IsAsked(settings, tense));

  Question q;
  q.Verb = *verb;
  q.Tense = Tenses[tense];
  if (IsImpersonal(*verb)) {
    q.Number = Numbers[1];
    q.Person = 3;
    q.Gender = Genders[3];
  } else if (tense != 1) {
    q.Number = Numbers[1 + random.Below(Numbers.Count)];
    q.Person = 1 + random.Below(3);
    if (q.Number == Numbers[1] && q.Person == 3) q.Gender = Genders[1 + random.Below(Genders.Count)];
  }
  Complete(q, settings.NoEnEndings);
  return q;
}

std::optional<Question> AskAgain(const Question& asked, const QuestionSettings& settings) {
  const auto tense = std::find(Tenses.begin(), Tenses.end(), asked.Tense);
  if (tense == Tenses.end() || !IsAsked(settings, 1 + static_cast<int>(tense - Tenses.begin())) ||
      !MayBeAsked(asked.Verb, settings))
    return std::nullopt;
  Question q = asked;
  Complete(q, settings.NoEnEndings);
  return q;
}

std::string QuestionCaption(int number, int length) {
  return "Fro " + std::to_string(number) + " / " + std::to_string(length);
}
