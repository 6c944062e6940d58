/*
 * Plans an exercise from the mistakes of another one and gives out its questions by number.
 * Start() fills and shuffles the plan; Next() only reads it, so the same number finds the same
 * planned question again. A planned question is checked against the verbs and settings both when
 * it is planned and when it is asked, since these can change in between.
 */
#include "repetition.h"

#include <algorithm>
#include <utility>

namespace {

// The question again, for a verb that verbs list under its infinitive.
std::optional<Question> AskAgainFrom(const Question& asked, const TVerbs0& verbs, const QuestionSettings& settings) {
  const bool listed = std::any_of(verbs.begin(), verbs.end(),
                                  [&](const TVerb0& verb) { return verb.Infinitive == asked.Verb.Infinitive; });
  if (!listed) return std::nullopt;
  return AskAgain(asked, settings);
}

}  // namespace

void Repetition::Start(const ExerciseRecord& record, const TVerbs0& verbs, const QuestionSettings& settings,
                       UniformRandom& random) {
  planned_.clear();
  // What AskAgainFrom() returns serves only as a test here: the question is kept as it was asked,
  // and Next() makes it anew under the settings of that moment.
  for (const JudgedAnswer& mistake : record.Mistakes())
    if (AskAgainFrom(mistake.Asked, verbs, settings)) planned_.push_back(mistake.Asked);
  const int count = static_cast<int>(planned_.size());
  for (int i = 0; i + 1 < count; ++i)
    std::swap(planned_[static_cast<std::size_t>(i)], planned_[static_cast<std::size_t>(i + random.Below(count - i))]);
}

int Repetition::ExerciseLength() const { return std::max(kLeastExerciseLength, static_cast<int>(planned_.size())); }

std::optional<Question> Repetition::Next(int number, const TVerbs0& verbs, const QuestionSettings& settings,
                                         UniformRandom& random) const {
  if (WhyNoQuestion(verbs, settings)) return std::nullopt;
  if (number >= 1 && number <= static_cast<int>(planned_.size()))
    if (std::optional<Question> again = AskAgainFrom(planned_[static_cast<std::size_t>(number - 1)], verbs, settings))
      return again;
  return DrawQuestion(verbs, settings, random);
}
