// The figures of the progress window, read from the store.
#include <algorithm>

#include "engine/word_tables.h"
#include "progress/mistake_codes.h"
#include "progress/progress_store.h"

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// By the index of the Tenses table less one, as ProgressSummary::Tenses counts them.
int TenseIndex(const std::string& tense) {
  const auto found = std::find(Tenses.begin(), Tenses.end(), tense);
  return found == Tenses.end() ? -1 : static_cast<int>(found - Tenses.begin());
}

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
    Statement days = db_.Prepare(
        "SELECT (answered_at - ?1) / 86400000, count(*), total(correct = 1) FROM answers "
        "WHERE answered_at >= ?1 AND answered_at < ?2 GROUP BY 1");
    days.Bind(1, since).Bind(2, endOfToday);
    while (days.Step()) {
      const std::int64_t index = days.Integer(0);
      if (index < 0 || index >= kSummaryDays) continue;
      summary.Days[static_cast<std::size_t>(index)].Asked = AsCount(days.Integer(1));
      summary.Days[static_cast<std::size_t>(index)].Right = AsCount(days.Integer(2));
    }

    Statement tenses = db_.Prepare(
        "SELECT tense, count(*), total(correct = 1) FROM answers WHERE answered_at >= ?1 AND answered_at < ?2 "
        "GROUP BY tense");
    tenses.Bind(1, since).Bind(2, endOfToday);
    while (tenses.Step()) {
      const int index = TenseIndex(tenses.Text(0));
      if (index < 0) continue;
      summary.Tenses[static_cast<std::size_t>(index)] = {AsCount(tenses.Integer(1)), AsCount(tenses.Integer(2))};
    }

    Statement mistakes = db_.Prepare(
        "SELECT kind, count(*) FROM answer_mistakes JOIN answers ON answers.id = answer_mistakes.answer_id "
        "WHERE answered_at >= ?1 AND answered_at < ?2 GROUP BY kind");
    mistakes.Bind(1, since).Bind(2, endOfToday);
    while (mistakes.Step())
      if (const std::optional<MistakeKind> kind = MistakeOfCode(mistakes.Text(0)))
        summary.Mistakes.push_back({*kind, AsCount(mistakes.Integer(1))});
    std::sort(summary.Mistakes.begin(), summary.Mistakes.end(), [](const MistakeTally& a, const MistakeTally& b) {
      return a.Count != b.Count ? a.Count > b.Count : a.Kind < b.Kind;
    });

    Statement due = db_.Prepare(
        "SELECT CASE WHEN due < ?1 THEN 0 ELSE (due - ?1) / 86400000 + 1 END, count(*) FROM items "
        "WHERE due < ?1 + 7 * 86400000 GROUP BY 1");
    due.Bind(1, endOfToday);
    while (due.Step()) {
      const std::int64_t day = due.Integer(0);
      if (day == 0) summary.DueToday = AsCount(due.Integer(1));
      else if (day >= 1 && day <= 7) summary.DueNextDays[static_cast<std::size_t>(day - 1)] = AsCount(due.Integer(1));
    }

    Statement lapsed = db_.Prepare(
        "SELECT infinitive, sum(lapses) AS lapses FROM items GROUP BY infinitive HAVING lapses > 0 "
        "ORDER BY lapses DESC, infinitive LIMIT 10");
    while (lapsed.Step()) summary.MostLapsed.push_back({lapsed.Text(0), AsCount(lapsed.Integer(1))});
  } catch (const std::exception& e) {
    Fail(e);
    return ProgressSummary{};
  }
  return summary;
}
