// The figures of the progress window, read from the store.
#include <algorithm>

#include "engine/word_tables.h"
#include "progress/form_codes.h"
#include "progress/local_days.h"
#include "progress/mistake_codes.h"
#include "progress/progress_store.h"

namespace {

// Keeps a stored total within int: negative ones become 0, and those above 1073741824 stop there.
int AsCount(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, 1 << 30)); }

}  // namespace

// Fills the summary in three queries: answers, due forms and most wrong verbs. If one fails, the
// store is closed and a blank summary is returned, not a half-filled one.
ProgressSummary ProgressStore::Summary() {
  ProgressSummary summary;
  if (!IsOpen()) return summary;
  // The clock is read once, so all figures agree even if midnight passes meanwhile.
  const std::int64_t now = clock_.NowMilliseconds();
  // The starts of the days shown, each at its own local midnight, and the end of today.
  std::array<std::int64_t, kSummaryDays + 1> starts{};
  // With 30 days, index 0 is 29 days back, index 29 is today and index 30 is tomorrow's start,
  // which closes the last day.
  for (int day = 0; day <= kSummaryDays; ++day)
    starts[static_cast<std::size_t>(day)] = LocalDayStart(now, day - (kSummaryDays - 1));
  const std::int64_t today = LocalDayNumber(now);
  // At 3:00 on day 100 the learner's day ends on day 100, which gives 99; at 5:00 it ends on day
  // 101, which gives 100.
  summary.LearnerToday = LocalDayNumber(LearnerDayEnd(now)) - 1;
  try {
    // Filled beforehand, so that days without answers show zeros and Days has the same indexes as
    // starts.
    for (std::int64_t day = today - (kSummaryDays - 1); day <= today; ++day) summary.Days.push_back({day, 0, 0});
    std::array<std::string, 3> tenseCodes;
    for (int tense = 1; tense <= Tenses.Count; ++tense)
      tenseCodes[static_cast<std::size_t>(tense - 1)] = TenseCode(std::string(Tenses[tense]));
    std::array<std::int64_t, static_cast<std::size_t>(MistakeKind::Other) + 1> mistakes{};

    // One pass over the answers of the days shown: the days, the tenses and the mistakes.
    {
      Statement& rows = statements_->AnswersBetween;
      const ResetOnExit done(rows);
      rows.Bind(1, starts.front()).Bind(2, starts.back());
      while (rows.Step()) {
        const bool right = rows.Integer(2) == 1;
        // Finds the first start later than the answer; the day before it is the answer's own, so
        // one given exactly at midnight counts for the day beginning. Times outside the bound
        // range would index outside Days.
        const auto next = std::upper_bound(starts.begin(), starts.end(), rows.Integer(0));
        DayTally& day = summary.Days[static_cast<std::size_t>(next - starts.begin() - 1)];
        ++day.Asked;
        day.Right += right;
        const auto tense = std::find(tenseCodes.begin(), tenseCodes.end(), rows.TextView(1));
        // An answer with an unknown tense code still counts for its day.
        if (tense != tenseCodes.end()) {
          TenseTally& tally = summary.Tenses[static_cast<std::size_t>(tense - tenseCodes.begin())];
          ++tally.Asked;
          tally.Right += right;
        }
        if (!right)
          for (MistakeKind kind : MistakesOfCodes(rows.TextView(3))) ++mistakes[static_cast<std::size_t>(kind)];
      }
    }
    for (std::size_t kind = 0; kind < mistakes.size(); ++kind)
      if (mistakes[kind] > 0) summary.Mistakes.push_back({static_cast<MistakeKind>(kind), AsCount(mistakes[kind])});
    // The list was built in the order of the enumerators, and a stable sort keeps that order among
    // equal counts.
    std::stable_sort(summary.Mistakes.begin(), summary.Mistakes.end(),
                     [](const MistakeTally& a, const MistakeTally& b) { return a.Count > b.Count; });

    // The learner's days, each ending at 4:00 local time: today's reaches back to the
    // forms overdue for long.
    std::array<std::int64_t, 8> ends{};
    for (int day = 0; day < 8; ++day) ends[static_cast<std::size_t>(day)] = LearnerDayEnd(now, day);
    {
      Statement& due = statements_->DueBefore;
      const ResetOnExit done(due);
      due.Bind(1, ends.back());
      while (due.Step()) {
        // Position 0 is today. A form due exactly at today's end gets 1 and so goes to
        // DueNextDays[0]. The bound above has to keep out times from ends.back() on, which would
        // give 8, past the last slot.
        const auto day = std::upper_bound(ends.begin(), ends.end(), due.Integer(0)) - ends.begin();
        if (day == 0) ++summary.DueToday;
        else ++summary.DueNextDays[static_cast<std::size_t>(day - 1)];
      }
    }

    Statement& wrong = statements_->MostWrong;
    const ResetOnExit done(wrong);
    while (wrong.Step()) summary.MostWrong.push_back({wrong.Text(0), AsCount(wrong.Integer(1))});
  } catch (const std::exception& e) {
    Fail(e);
    return ProgressSummary{};
  }
  return summary;
}
