/*
 * Checks what the store's Summary computes from recorded answers and stored items, with a fake
 * clock and a fixed time zone deciding what today is. Answers go in through RecordAt, which moves
 * the clock and then lets the store record; AddItem instead writes rows straight into the database
 * file, to choose due times and wrong counts freely. The clock keeps its last value, so a test
 * that has recorded answers sets it again before it asks for a summary. Two kinds of day are
 * checked: answers are counted from local midnight to local midnight, due forms by a day that ends
 * at 4:00 local time.
 */
#include <gtest/gtest.h>
#include <map>

#include "progress/progress_store.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr std::int64_t kHour = 3600000;
// Both dates are whole multiples of kDay, so dividing by kDay gives an exact day number: kMar15 /
// kDay is 19797. They lie 30 days apart, so the 30 days that end on March 15 begin on February 15,
// the day after kFeb14.
constexpr std::int64_t kFeb14 = 1707868800000;  // 2024-02-14 00:00 UTC
constexpr std::int64_t kMar15 = 1710460800000;  // 2024-03-15 00:00 UTC
constexpr std::int64_t kDay = kMillisecondsPerDay;

class SummaryTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works on a store that did
  // not open cleanly.
  void SetUp() override { ASSERT_EQ(store.Open(path).Notice, StoreNotice::None); }

  // The clock has to be set first: Record is given no time, so the store takes it from the clock.
  // A failed ASSERT leaves this helper but not the calling test, which runs on and is reported as
  // failed.
  void RecordAt(std::int64_t when, const JudgedAnswer& answer) {
    clock.Set(when);
    ASSERT_TRUE(store.Record(answer));
  }

  // Goes through a second connection to the store's own file. The tense is fixed, so rows of one
  // verb differ by person, which the due tests use as a free label. Lapses is 1 in every row
  // whatever wrong is, so a ranking built on lapses could not give the expected order.
  void AddItem(const std::string& infinitive, const std::string& person, std::int64_t due, int wrong) {
    Statement insert = Database::Open(path).Prepare(
        "INSERT INTO items (infinitive, tense, person, state, stability, difficulty, due, last_review, reps, lapses, "
        "learning_steps, wrong) VALUES (?1, 'perfect', ?2, 2, 3.0, 5.0, ?3, 0, 9, 1, 0, ?4)");
    insert.Bind(1, infinitive).Bind(2, person).Bind(3, due).Bind(4, std::int64_t{wrong});
    insert.Step();
  }

  // Members are built in this order and destroyed in reverse: the folder must exist before path is
  // made from it, and the clock before the store that is given it. The store goes before the
  // folder that holds its file.
  ScopedTimeZone luxembourg{"Europe/Luxembourg"};
  TempFolder folder;
  FakeClock clock;
  const std::string path = folder / "progress.sqlite";
  ProgressStore store{clock};
};

// A month of answers in Luxembourg's winter time: local days begin at 23:00 UTC.
TEST_F(SummaryTest, CountsTheLastThirtyLocalDays) {
  const Question kafen = Form(kKafen, "Perfekt", "singulier", 1);
  const Question goen = Form(kGoen, "Perfekt", "pluriel", 1);
  RecordAt(kFeb14 + 22 * kHour + 30 * 60000, Wrong(kafen, "ech hunn kaaft"));  // Feb 14, 23:30: too early
  RecordAt(kFeb14 + 23 * kHour + 30 * 60000, Wrong(kafen, "ech hunn kaaft"));  // Feb 15, 00:30: the first day
  RecordAt(kMar15 - 4 * kDay - 30 * 60000, Wrong(goen, "mir hu gaangen"));     // Mar 11, 00:30
  RecordAt(kMar15 - 4 * kDay + 10 * kHour, Right(Form(kGoen, "Partizip")));    // Mar 11
  RecordAt(kMar15 - 3 * kDay + 10 * kHour, Wrong(goen, "mir hu gaangen"));     // Mar 12
  RecordAt(kMar15 + 11 * kHour, Right(kafen));                                 // today
  RecordAt(kMar15 + 22 * kHour + 30 * 60000, Wrong(Form(kHalen, "Plusquamperfekt", "pluriel", 3), "si hate gehal"));
  RecordAt(kMar15 + 23 * kHour, Wrong(kafen, "ech hunn kaaft"));  // tomorrow, local time
  // Now is 13:00 local time, yet the answer of 23:30 the same evening is expected in today's
  // tally: the last day runs to its midnight and not to the present moment.
  clock.Set(kMar15 + 12 * kHour);

  const ProgressSummary summary = store.Summary();
  ASSERT_EQ(summary.Days.size(), 30u);
  EXPECT_EQ(summary.Days.front().Day, (kFeb14 + kDay) / kDay);
  EXPECT_EQ(summary.Days.back().Day, kMar15 / kDay);
  for (std::size_t day = 0; day < 30; ++day) {
    const DayTally& tally = summary.Days[day];
    // Day 0 is February 15, so day 25 is March 11, day 26 March 12 and day 29 March 15. March 11
    // has two answers because the one given at 23:30 UTC on March 10 already belongs to it.
    const std::pair<int, int> expected = day == 0    ? std::pair(1, 0)
                                         : day == 25 ? std::pair(2, 1)
                                         : day == 26 ? std::pair(1, 0)
                                         : day == 29 ? std::pair(2, 1)
                                                     : std::pair(0, 0);
    EXPECT_EQ(std::pair(tally.Asked, tally.Right), expected) << "day " << day;
  }
  // The tenses cover the same 30 days as the tallies above: 1 + 4 + 1 gives the six answers inside
  // them, out of eight recorded.
  EXPECT_EQ(summary.Tenses[0].Asked, 1);
  EXPECT_EQ(summary.Tenses[0].Right, 1);
  EXPECT_EQ(summary.Tenses[1].Asked, 4);
  EXPECT_EQ(summary.Tenses[1].Right, 1);
  EXPECT_EQ(summary.Tenses[2].Asked, 1);
  EXPECT_EQ(summary.Tenses[2].Right, 0);

  std::vector<std::pair<MistakeKind, int>> ranked;
  for (const MistakeTally& tally : summary.Mistakes) ranked.emplace_back(tally.Kind, tally.Count);
  // Highest count first. The two identical goen answers make up the 2; the kafen mistakes before
  // and after the 30 days must not add to theirs.
  EXPECT_EQ(ranked, (std::vector<std::pair<MistakeKind, int>>{
                        {MistakeKind::Auxiliary, 2}, {MistakeKind::NRule, 1}, {MistakeKind::EnEnding, 1}}));

  // In UTC the answers of Feb 14, 23:30 and Mar 15, 23:00 fall on other days.
  const ScopedTimeZone inUtc("UTC");
  // The same rows are grouped anew without reopening the store, so the zone in force at the call
  // decides the days, not the one in force when the answers were recorded.
  const ProgressSummary utc = store.Summary();
  EXPECT_EQ(utc.Days.front().Day, (kFeb14 + kDay) / kDay);
  EXPECT_EQ(utc.Days.front().Asked, 0);
  EXPECT_EQ(utc.Days.back().Asked, 3);
  // Still 4, but not the same four: the kafen answer of February 14, 23:30 UTC drops out and the
  // one of March 15, 23:00 UTC comes in.
  EXPECT_EQ(utc.Tenses[1].Asked, 4);
  EXPECT_EQ(utc.Mistakes.front().Count, 2);
}

// A day's answers are those of its own local midnight to the next, whatever the offset
// from UTC was on it: daylight-saving time begins and ends inside the 30 days.
TEST_F(SummaryTest, CountsEachDayFromItsOwnLocalMidnightAcrossTheChangesOfTheClock) {
  struct Answer {
    const char* local;
    std::int64_t at;
    std::int64_t day;  // days since 1970-01-01 of the local date; 0 for none of the 30
  };
  struct Season {
    const char* name;
    std::int64_t now;
    std::int64_t firstDay;
    std::vector<Answer> answers;
  };
  // Each table has answers that one fixed offset would misplace. March 11, 23:30 CET is 22:30 UTC,
  // which April's two-hour offset would move to March 12. The two answers of October 27 are 24
  // hours and 29 minutes apart and still share a day, since that day lasts 25 hours.
  const Season seasons[] = {
      {"spring: 31 March, 02:00 CET is 03:00 CEST",
       1712743200000,  // 2024-04-10 12:00 CEST
       19794,          // 2024-03-12
       {{"2024-03-11 23:30 CET", 1710196200000, 0},
        {"2024-03-12 00:30 CET", 1710199800000, 19794},
        {"2024-03-20 23:30 CET", 1710973800000, 19802},
        {"2024-03-21 00:30 CET", 1710977400000, 19803},
        {"2024-03-31 01:30 CET", 1711845000000, 19813},
        {"2024-03-31 23:59 CEST", 1711922340000, 19813},
        {"2024-04-01 00:00 CEST", 1711922400000, 19814}}},
      {"autumn: 27 October, 03:00 CEST is 02:00 CET",
       1730804400000,  // 2024-11-05 12:00 CET
       20003,          // 2024-10-07
       {{"2024-10-07 00:30 CEST", 1728253800000, 20003},
        {"2024-10-20 00:30 CEST", 1729377000000, 20016},
        {"2024-10-27 00:30 CEST", 1729981800000, 20023},
        {"2024-10-27 23:59 CET", 1730069940000, 20023},
        {"2024-10-28 00:00 CET", 1730070000000, 20024}}},
  };
  // All answers of both seasons are stored before the first summary, so the spring summary must
  // also leave out answers that lie after its own now.
  for (const Season& season : seasons)
    for (const Answer& answer : season.answers) RecordAt(answer.at, Right(Form(kGoen, "Partizip")));
  for (const Season& season : seasons) {
    SCOPED_TRACE(season.name);
    clock.Set(season.now);
    const ProgressSummary summary = store.Summary();
    ASSERT_EQ(summary.Days.size(), 30u);
    EXPECT_EQ(summary.Days.front().Day, season.firstDay);
    EXPECT_EQ(summary.Days.back().Day, season.firstDay + 29);
    // Both maps hold just the days with answers, so comparing them also proves that the remaining
    // days are zero. March 31 is listed twice and must reach 2.
    std::map<std::int64_t, int> expected, counted;
    for (const Answer& answer : season.answers)
      if (answer.day) ++expected[answer.day];
    for (const DayTally& day : summary.Days)
      if (day.Asked) counted[day.Day] = day.Asked;
    EXPECT_EQ(counted, expected);
  }
}

// Today's forms are those due before the learner's day ends at 4:00, the night's ones
// too; each of the next days ends at 4:00 as well.
TEST_F(SummaryTest, CountsTheFormsDueTodayAndOnEachOfTheNextSevenDays) {
  clock.Set(kMar15 + 12 * kHour);
  const std::int64_t endOfToday = kMar15 + 27 * kHour;  // 16 March, 04:00 CET
  AddItem("kafen", "long overdue", kMar15 - 30 * kDay, 0);
  AddItem("kafen", "now", kMar15 + 12 * kHour, 0);
  AddItem("kafen", "tonight", kMar15 + 23 * kHour + 30 * 60000, 0);
  AddItem("kafen", "before 4:00", endOfToday - 1, 0);
  AddItem("kafen", "at 4:00", endOfToday, 0);
  AddItem("kafen", "day 3", endOfToday + 2 * kDay + kHour, 0);
  AddItem("kafen", "last of day 7", endOfToday + 7 * kDay - 1, 0);
  AddItem("kafen", "day 8", endOfToday + 7 * kDay, 0);
  const ProgressSummary summary = store.Summary();
  EXPECT_EQ(summary.DueToday, 4);
  // Each entry runs from one 4:00 up to, but not including, the next. A form due exactly at
  // endOfToday opens the first entry, the last millisecond of day 7 falls in the seventh, and day
  // 8 is in none.
  EXPECT_EQ(summary.DueNextDays, (std::array<int, 7>{1, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(summary.LearnerToday, kMar15 / kDay);

  // At 2:00 the day is still the day before, and ends in two hours.
  clock.Set(endOfToday - 2 * kHour);
  // The local date is already March 16, but neither the count nor the learner's date may move
  // before 4:00.
  EXPECT_EQ(store.Summary().DueToday, 4);
  EXPECT_EQ(store.Summary().LearnerToday, kMar15 / kDay);
}

// The night the clock goes forward, the day ends at 04:00 CEST, an hour earlier in UTC
// than the evening's offset would say.
TEST_F(SummaryTest, TheLearnersDayEndsAtFourAcrossTheChangeOfTheClock) {
  constexpr std::int64_t kMar30Evening = 1711832400000;  // 2024-03-30 22:00 CET
  constexpr std::int64_t kMar31At4 = 1711850400000;      // 2024-03-31 04:00 CEST, 02:00 UTC
  clock.Set(kMar30Evening);
  AddItem("kafen", "before 4:00", kMar31At4 - 1, 0);
  AddItem("kafen", "at 4:00", kMar31At4, 0);
  AddItem("kafen", "a day later", kMar31At4 + kDay, 0);  // 1 April, 04:00 CEST
  const ProgressSummary summary = store.Summary();
  EXPECT_EQ(summary.DueToday, 1);
  // With the evening's offset the day would end at 03:00 UTC instead of 02:00: the second form
  // would count as today's and the third would slip into the first entry.
  EXPECT_EQ(summary.DueNextDays, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
}

TEST_F(SummaryTest, RanksTheTenVerbsWithTheMostWrongAnswers) {
  const std::pair<const char*, int> wrong[] = {
      {"kafen", 3},   {"goen", 5},   {"halen", 1},     {"iessen", 2},   {"liesen", 2},   {"kommen", 4}, {"fueren", 1},
      {"wäschen", 0}, {"reenen", 6}, {"schreiwen", 1}, {"op-stoen", 2}, {"an-kafen", 1}, {"huelen", 1}};
  // Thirteen verbs go in, so the limit of ten must cut some off. Equal counts are ordered by name:
  // of the five verbs with 1, an-kafen, fueren and halen stay, while huelen and schreiwen fall
  // out.
  for (const auto& [verb, count] : wrong) AddItem(verb, "1s", 0, count);
  AddItem("kafen", "2s", 0, 3);  // a verb's forms count together
  std::vector<std::pair<std::string, int>> ranked;
  // Looping over a data member of the returned temporary keeps the whole summary alive until the
  // loop ends.
  for (const VerbWrongAnswers& verb : store.Summary().MostWrong) ranked.emplace_back(verb.Infinitive, verb.Wrong);
  EXPECT_EQ(ranked, (std::vector<std::pair<std::string, int>>{{"kafen", 6},
                                                              {"reenen", 6},
                                                              {"goen", 5},
                                                              {"kommen", 4},
                                                              {"iessen", 2},
                                                              {"liesen", 2},
                                                              {"op-stoen", 2},
                                                              {"an-kafen", 1},
                                                              {"fueren", 1},
                                                              {"halen", 1}}));
}

// Every wrong answer counts, the first one of a new form too, which the schedule does
// not count as a lapse: a verb answered wrong four times is shown four times.
TEST_F(SummaryTest, CountsEveryWrongAnswerOfAVerb) {
  const Question goen = Form(kGoen, "Perfekt", "singulier", 3, "m");
  const bool right[] = {false, true, false, true, false, false, true};
  // Seven answers three days apart end on March 13, and the loop leaves at on March 16, three days
  // after the last one.
  std::int64_t at = kMar15 - 20 * kDay;
  for (bool r : right) {
    RecordAt(at, r ? Right(goen) : Wrong(goen, "hien huet gaangen"));
    at += 3 * kDay;
  }
  clock.Set(at);
  const ProgressSummary summary = store.Summary();
  ASSERT_EQ(summary.MostWrong.size(), 1u);
  EXPECT_EQ(summary.MostWrong[0].Infinitive, "goen");
  EXPECT_EQ(summary.MostWrong[0].Wrong, 4);
  // Lapses must stay below the four wrong answers, which shows that the two numbers are kept
  // apart.
  EXPECT_LT(store.Items()[0].Card.Lapses, 4);
}

TEST_F(SummaryTest, AClosedStoreGivesNothing) {
  store.Close();
  const ProgressSummary summary = store.Summary();
  // Days is empty here rather than thirty zero tallies, so a caller must not take front() or
  // back() without checking.
  EXPECT_TRUE(summary.Days.empty());
  EXPECT_TRUE(summary.MostWrong.empty());
  EXPECT_EQ(summary.DueToday, 0);
}

}  // namespace
