/*
 * Builds the questions of an exercise from the verb entries and the settings. DrawQuestion picks
 * an entry, a tense and a person at random, while AskAgain takes them from an earlier question;
 * both end in Complete, which fills in the texts and the expected form. DrawQuestion must ask
 * WhyNoQuestion first, because its loops redraw until something fits and would not end if nothing
 * did.
 */
#include "question.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "engine/letters.h"
#include "engine/word_tables.h"

namespace {

bool IsAsked(const QuestionSettings& settings, int tense) {
  const bool asked[] = {settings.AskParticiple, settings.AskPerfekt, settings.AskPlusquamperfekt};
  // The tense counts from 1, like the index of the Tenses table, the array from 0.
  return asked[tense - 1];
}

bool MayBeAsked(const TVerb0& verb, const QuestionSettings& settings) {
  return !settings.NoFrenchVerbs || !EndsWithEieren(verb.Infinitive);
}

// The persons the entry is asked in; a set without any would leave no question.
PersonSet AskedPersons(const TVerb0& verb) {
  const PersonSet persons = verb.Persons & kEveryPerson;
  return persons == 0 ? kEveryPerson : persons;
}

// Turns a number's name back into its table index; any name but the first counts as the second.
int NumberIndex(const std::string& number) { return number == Numbers[1] ? 1 : 2; }

std::string Describe(const Question& q) {
  // The participle is described by its name alone, even where a person is set, as it is for an
  // impersonal verb.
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

// The draws share one random sequence, so adding, dropping or reordering one changes which
// questions a given seed leads to.
std::optional<Question> DrawQuestion(const TVerbs0& verbs, const QuestionSettings& settings, UniformRandom& random) {
  if (WhyNoQuestion(verbs, settings)) return std::nullopt;

  // The count is passed on as an int, so of a longer list only the front could be drawn.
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
  // An impersonal verb has its number, person and gender fixed, with the participle too, and uses
  // up no draw for them.
  if (IsImpersonal(*verb)) {
    q.Number = Numbers[1];
    q.Person = 3;
    q.Gender = Genders[3];
  } else if (tense != 1) {
    const PersonSet persons = AskedPersons(*verb);
    if (persons == kEveryPerson) {
      q.Number = Numbers[1 + random.Below(Numbers.Count)];
      q.Person = 1 + random.Below(3);
    } else {
      // One draw among the persons the entry has, counted in the order 1s..3p.
      int nth = random.Below(static_cast<int>(std::bitset<6>(persons).count()));
      // With 2s and 3p in the set, nth is 0 or 1. For 1 the walk skips 1s, lets 2s lower nth to 0
      // and takes 3p. The decrement runs only for persons in the set, and a Person other than 0
      // ends both loops.
      for (int number = 1; number <= Numbers.Count && q.Person == 0; ++number)
        for (int person = 1; person <= 3 && q.Person == 0; ++person)
          if ((persons & PersonBit(number, person)) && nth-- == 0) {
            q.Number = Numbers[number];
            q.Person = person;
          }
    }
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
  // A person the entry is no longer asked in (the side file changed since).
  if (asked.Tense != Tenses[1] && !IsImpersonal(asked.Verb) && asked.Person >= 1 && asked.Person <= 3 &&
      !(AskedPersons(asked.Verb) & PersonBit(NumberIndex(asked.Number), asked.Person)))
    return std::nullopt;
  // Entry, tense and person stay those of the earlier question; Complete replaces only what is
  // derived from them, since the -en setting may differ now.
  Question q = asked;
  Complete(q, settings.NoEnEndings);
  return q;
}

std::string QuestionCaption(int number, int length) {
  return "Fro " + std::to_string(number) + " / " + std::to_string(length);
}
