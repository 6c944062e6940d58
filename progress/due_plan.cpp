/*
 * Turns stored forms into a list of questions in two passes. Due items are first filtered and
 * sorted as light records, then rebuilt into questions one by one as they are placed. Random draws
 * fill what is left of the length. Both passes append to the same plan, so the last due form also
 * limits the verb of the first new question. The sorted records point into the caller's items,
 * which must stay in place until the due forms are placed.
 */
#include "due_plan.h"

#include <algorithm>
#include <tuple>

#include "engine/conjugate.h"
#include "engine/word_tables.h"
#include "progress/local_days.h"
#include "progress/mistake_training.h"

namespace {

// A form DrawQuestion could have asked of the entry; the store may hold anything.
bool IsAskableForm(const Question& q) {
  // A participle has neither person, number nor gender, so one stored with any of them is refused.
  if (q.Tense == Tenses[1]) return q.Number.empty() && q.Person == 0 && q.Gender.empty();
  if (q.Tense != Tenses[2] && q.Tense != Tenses[3]) return false;
  if (IsImpersonal(q.Verb)) return q.Number == Numbers[1] && q.Person == 3 && q.Gender == Genders[3];
  if ((q.Number != Numbers[1] && q.Number != Numbers[2]) || q.Person < 1 || q.Person > 3) return false;
  if (q.Number == Numbers[1] && q.Person == 3)
    return q.Gender == Genders[1] || q.Gender == Genders[2] || q.Gender == Genders[3];
  // Outside the third person singular a gender must be absent: a second person with Genders[1] is
  // refused.
  return q.Gender.empty();
}

struct DueForm {
  double retrievability;
  const StoredItem* item;
};

// Rebuilds the form from the lexicon's own entry and checks it before AskAgain sees it, so a
// stored combination that makes no sense ends as nullopt.
std::optional<Question> AskedAgain(const StoredItem& item, const TVerbs0& verbs, const QuestionSettings& settings) {
  const auto verb = std::find_if(verbs.begin(), verbs.end(),
                                 [&](const TVerb0& entry) { return entry.Infinitive == item.Infinitive; });
  if (verb == verbs.end()) return std::nullopt;
  Question form;
  form.Verb = *verb;
  form.Tense = item.Tense;
  form.Number = item.Number;
  form.Person = item.PersonIndex;
  form.Gender = item.Gender;
  if (!IsAskableForm(form)) return std::nullopt;
  return AskAgain(form, settings);
}

// The items due today, by retrievability at now, then due time: cheap to sort, their
// questions built only when the plan comes to them.
std::vector<DueForm> DueForms(const std::vector<StoredItem>& items, std::int64_t now) {
  const std::int64_t dayEnd = LearnerDayEnd(now);
  std::vector<DueForm> due;
  for (const StoredItem& item : items)
    if (item.Card.Due < dayEnd) due.push_back({Retrievability(item.Card, now), &item});
  // Retrievability gives 0 for a card without a valid memory, so such cards come first. The
  // infinitive, tense and person break the remaining ties, which keeps the plan independent of the
  // order of the items.
  std::sort(due.begin(), due.end(), [](const DueForm& a, const DueForm& b) {
    return std::tie(a.retrievability, a.item->Card.Due, a.item->Infinitive, a.item->Tense, a.item->Person) <
           std::tie(b.retrievability, b.item->Card.Due, b.item->Infinitive, b.item->Tense, b.item->Person);
  });
  return due;
}

bool SameVerb(const std::vector<Question>& plan, const Question& next) {
  return !plan.empty() && plan.back().Verb.Infinitive == next.Verb.Infinitive;
}

// Places due forms in order, each the first one not of the verb just placed.
void PlaceDueForms(const std::vector<DueForm>& due, const TVerbs0& verbs, const QuestionSettings& settings, int length,
                   std::vector<Question>& plan) {
  // A form's question once built; a form placed or not askable is done.
  std::vector<std::optional<Question>> questions(due.size());
  std::vector<bool> built(due.size()), done(due.size());
  std::size_t first = 0;  // every form before it is done
  while (static_cast<int>(plan.size()) < length) {
    bool placed = false;
    // Each round scans again from the first open form, so a skipped one gets its turn as soon as
    // another verb stands between. Due forms A1, A2, B1 are placed as A1, B1, A2.
    for (std::size_t i = first; i < due.size() && !placed; ++i) {
      if (done[i]) continue;
      if (!built[i]) {
        questions[i] = AskedAgain(*due[i].item, verbs, settings);
        built[i] = true;
        done[i] = !questions[i];
      }
      if (done[i] || SameVerb(plan, *questions[i])) continue;
      plan.push_back(std::move(*questions[i]));
      done[i] = placed = true;
    }
    while (first < due.size() && done[first]) ++first;
    // Only forms of the verb just placed can be left here, so another round would find nothing
    // either.
    if (!placed) break;
  }
}

}  // namespace

DuePlan PlanDueExercise(const std::vector<StoredItem>& items, const TVerbs0& verbs, const QuestionSettings& settings,
                        int length, std::int64_t now, std::optional<MistakeKind> trainedKind, UniformRandom& random) {
  DuePlan due;
  if (length < 1 || WhyNoQuestion(verbs, settings)) return due;
  std::vector<Question>& plan = due.Questions;
  PlaceDueForms(DueForms(items, now), verbs, settings, length, plan);
  // Taken before any new question is added, so that it counts the due forms alone.
  due.Due = static_cast<int>(plan.size());

  const std::optional<MistakeTraining> training =
      trainedKind ? TrainingFor(*trainedKind, verbs, settings) : std::nullopt;
  for (int newQuestion = 1; static_cast<int>(plan.size()) < length; ++newQuestion) {
    // Counts new questions, not places in the plan: after 3 due forms in an exercise of 7, the
    // fifth and seventh questions are trained.
    const bool trained = training && newQuestion % 2 == 0;
    std::optional<Question> question;
    // The bound ends the search where no draw can fit, as in a lexicon with a single verb.
    for (int attempt = 1; attempt <= kNewQuestionAttempts; ++attempt) {
      question =
          trained ? DrawQuestion(training->Verbs, training->Settings, random) : DrawQuestion(verbs, settings, random);
      if (!SameVerb(plan, *question) && (!trained || TrainsMistake(training->Kind, *question))) break;
    }
    plan.push_back(std::move(*question));
  }
  return due;
}
