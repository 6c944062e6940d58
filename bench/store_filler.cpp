/*
 * Fills a store with reproducible answers spread over past evenings. LearnerAnswers draws and
 * judges a pool, spoiling about a quarter of the answers with WithMistake. FillStore then cycles
 * through that pool, moving the clock it also handed to the store, so the clock has to be set
 * before a session's records and advanced between them. The random generators start from given or
 * fixed seeds.
 */
#include "store_filler.h"

#include <algorithm>
#include <random>

#include "exercise/question.h"
#include "progress/progress_store.h"

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kDay = 86400 * kSecond;
// Distinct answers the filler cycles through: judging is dearer than recording.
constexpr int kAnswerPool = 20000;

// The kinds of slip learners make, each a change of the right form.
std::string WithMistake(const std::string& form, std::mt19937& random) {
  // Needs a non-empty form: the cases below drop its last byte or read its first. Where a pattern
  // is absent the else branch makes another change, so the result differs from the form in each
  // case: a bare participle has no " hu " and gets an n appended.
  std::string typed = form;
  switch (random() % 6) {
    case 0:  // the participle cut short
      typed.pop_back();
      break;
    case 1:  // the n-rule
      if (const std::size_t at = typed.find(" hu "); at != std::string::npos) typed.replace(at, 4, " hunn ");
      else typed += "n";
      break;
    case 2:  // a capital
      if (typed[0] >= 'a' && typed[0] <= 'z') typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
      else typed += " ";
      break;
    case 3:  // the accent
      if (const std::size_t at = typed.find("\xC3\xA9"); at != std::string::npos) typed.replace(at, 2, "e");
      else typed.insert(0, "de ");
      break;
    case 4:  // the other auxiliary
      if (const std::size_t at = typed.find(" huet "); at != std::string::npos) typed.replace(at, 6, " ass ");
      else if (const std::size_t is = typed.find(" ass "); is != std::string::npos) typed.replace(is, 5, " huet ");
      else typed = "ge" + typed;
      break;
    default:  // a blank too many
      if (const std::size_t at = typed.find(' '); at != std::string::npos) typed.insert(at, " ");
      else typed += "e";
  }
  return typed;
}

}  // namespace

std::vector<JudgedAnswer> LearnerAnswers(const TVerbs0& verbs, int count, unsigned seed) {
  QuestionSettings settings;
  settings.AskParticiple = settings.AskPerfekt = settings.AskPlusquamperfekt = true;
  SeededRandom draw;
  draw.Seed(seed);
  // Separate from draw, so the extra value taken for a wrong answer does not shift which questions
  // follow.
  std::mt19937 random(seed);
  std::vector<JudgedAnswer> answers;
  answers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Question q = *DrawQuestion(verbs, settings, draw);
    const bool right = random() % 4 != 0;
    answers.push_back(
        JudgeAnswer(i + 1, q, right ? q.ExpectedAnswer : WithMistake(q.ExpectedAnswer, random), {}, kExpectedFormOnly));
  }
  return answers;
}

// 2,000 answers give 13, raised to 30 days; 20,000 give 133; 200,000 give 1,333, cut to 730.
int DaysOfAnswers(int answers) { return std::clamp(answers / 150, 30, 730); }

bool FillStore(const std::string& path, int answers, std::int64_t end, const TVerbs0& verbs, BenchClock& clock) {
  const std::vector<JudgedAnswer> pool = LearnerAnswers(verbs, std::min(answers, kAnswerPool), 2024);
  ProgressStore store(clock);
  if (store.Open(path).Notice != StoreNotice::None) return false;
  // Six days of seven, in one to three evening sessions, answers eight seconds apart.
  const int days = DaysOfAnswers(answers);
  std::vector<int> learningDays;
  for (int day = 0; day < days; ++day)
    if (day % 7 != 3) learningDays.push_back(day);
  std::mt19937 random(7);
  // Days from midnight UTC, the sessions from 17:00 UTC on.
  const std::int64_t firstDay = (end / kDay - days) * kDay;
  int recorded = 0;
  for (std::size_t d = 0; d < learningDays.size(); ++d) {
    // A running total rather than a daily share, so rounding never loses an answer and the last
    // day reaches the full count: 2,000 answers over 26 learning days give targets 76, 153 and so
    // on, hence 76 answers, then 77.
    const int target = static_cast<int>(static_cast<std::int64_t>(answers) * static_cast<std::int64_t>(d + 1) /
                                        static_cast<std::int64_t>(learningDays.size()));
    const int today = target - recorded;
    const int sessions = 1 + static_cast<int>(random() % 3);
    const std::int64_t evening = firstDay + learningDays[d] * kDay + 17 * 3600 * kSecond;
    for (int session = 0; session < sessions; ++session) {
      clock.Set(evening + session * 2 * 3600 * kSecond);
      // Neighbouring slices share their bounds, so they add up to today: 76 answers in three
      // sessions split into 25, 25 and 26.
      for (int i = today * session / sessions; i < today * (session + 1) / sessions; ++i) {
        if (!store.Record(pool[static_cast<std::size_t>(recorded) % pool.size()])) return false;
        ++recorded;
        clock.Advance(8 * kSecond);
      }
    }
  }
  clock.Set(end);
  return recorded == answers;
}
