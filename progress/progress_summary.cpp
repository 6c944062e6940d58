// The figures of the progress window, read from the store.
#include <algorithm>

#include "engine/word_tables.h"
#include "progress/form_codes.h"
#include "progress/mistake_codes.h"
#include "progress/progress_store.h"

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

int AsCount(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, 1 << 30)); }

}  // namespace

ProgressSummary ProgressStore::Summary(int utcOffsetMinutes) {
  ProgressSummary summary;
  if (!IsOpen()) return summary;
  const std::int64_t offset = std::int64_t{utcOffsetMinutes} * 60000;
  const std::int64_t today = FloorDiv(clock_.NowMilliseconds() + offset, kMillisecondsPerDay);
  const std::int64_t firstDay = today - (kSummaryDays - 1);
  const std::int64_t since = firstDay * kMillisecondsPerDay - offset;
  const std::int64_t endOfToday = (today + 1) * kMillisecondsPerDay - offset;
  try {
    for (std::int64_t day = firstDay; day <= today; ++day) summary.Days.push_back({day, 0, 0});
    std::array<std::string, 3> tenseCodes;
    for (int tense = 1; tense <= Tenses.Count; ++tense)
      tenseCodes[static_cast<std::size_t>(tense - 1)] = TenseCode(std::string(Tenses[tense]));
    std::array<std::int64_t, static_cast<std::size_t>(MistakeKind::Other) + 1> mistakes{};

    // One pass over the answers of the days shown: the days, the tenses and the mistakes.
    {
      Statement& rows = statements_->AnswersBetween;
      const ResetOnExit done(rows);
      rows.Bind(1, since).Bind(2, endOfToday);
      while (rows.Step()) {
        const bool right = rows.Integer(2) == 1;
        DayTally& day = summary.Days[static_cast<std::size_t>((rows.Integer(0) - since) / kMillisecondsPerDay)];
        ++day.Asked;
        day.Right += right;
        const auto tense = std::find(tenseCodes.begin(), tenseCodes.end(), rows.Text(1));
        if (tense != tenseCodes.end()) {
          TenseTally& tally = summary.Tenses[static_cast<std::size_t>(tense - tenseCodes.begin())];
          ++tally.Asked;
          tally.Right += right;
        }
        if (!right)
          for (MistakeKind kind : MistakesOfCodes(rows.Text(3))) ++mistakes[static_cast<std::size_t>(kind)];
      }
    }
    for (std::size_t kind = 0; kind < mistakes.size(); ++kind)
      if (mistakes[kind] > 0) summary.Mistakes.push_back({static_cast<MistakeKind>(kind), AsCount(mistakes[kind])});
    std::stable_sort(summary.Mistakes.begin(), summary.Mistakes.end(),
                     [](const MistakeTally& a, const MistakeTally& b) { return a.Count > b.Count; });

    {
      Statement& due = statements_->DueBefore;
      const ResetOnExit done(due);
      due.Bind(1, endOfToday + 7 * kMillisecondsPerDay);
      while (due.Step()) {
        const std::int64_t at = due.Integer(0);
        if (at < endOfToday) ++summary.DueToday;
        else ++summary.DueNextDays[static_cast<std::size_t>((at - endOfToday) / kMillisecondsPerDay)];
      }
    }

    Statement& lapsed = statements_->MostLapsed;
    const ResetOnExit done(lapsed);
    while (lapsed.Step()) summary.MostLapsed.push_back({lapsed.Text(0), AsCount(lapsed.Integer(1))});
  } catch (const std::exception& e) {
    Fail(e.what());
    return ProgressSummary{};
  }
  return summary;
}
