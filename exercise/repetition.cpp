#include "repetition.h"

#include <algorithm>
#include <utility>

void Repetition::Start(const ExerciseRecord& record, const QuestionSettings& settings, UniformRandom& random) {
  planned_.clear();
  for (const JudgedAnswer& mistake : record.Mistakes())
    if (AskAgain(mistake.Asked, settings)) planned_.push_back(mistake.Asked);
  const int count = static_cast<int>(planned_.size());
  for (int i = 0; i + 1 < count; ++i)
    std::swap(planned_[static_cast<std::size_t>(i)], planned_[static_cast<std::size_t>(i + random.Below(count - i))]);
}

int Repetition::ExerciseLength() const { return std::max(kLeastExerciseLength, static_cast<int>(planned_.size())); }

std::optional<Question> Repetition::Next(int number, const TVerbs0& verbs, const QuestionSettings& settings,
                                         UniformRandom& random) const {
  if (WhyNoQuestion(verbs, settings)) return std::nullopt;
  if (number >= 1 && number <= static_cast<int>(planned_.size()))
    if (std::optional<Question> again = AskAgain(planned_[static_cast<std::size_t>(number - 1)], settings))
      return again;
  return DrawQuestion(verbs, settings, random);
}
