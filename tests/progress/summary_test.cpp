#include <gtest/gtest.h>

#include "progress/progress_store.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kFeb14 = 1707868800000;  // 2024-02-14 00:00 UTC
constexpr std::int64_t kMar15 = 1710460800000;  // 2024-03-15 00:00 UTC
constexpr std::int64_t kDay = kMillisecondsPerDay;
constexpr int kCet = 60;  // minutes east of UTC

class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(store.Open(path).Notice, StoreNotice::None); }

  void RecordAt(std::int64_t when, const JudgedAnswer& answer) {
    clock.Set(when);
    ASSERT_TRUE(store.Record(answer));
  }

  void AddItem(const std::string& infinitive, const std::string& person, std::int64_t due, int lapses) {
    Statement insert = Database::Open(path).Prepare(
        "INSERT INTO items (infinitive, tense, person, state, stability, difficulty, due, last_review, reps, lapses, "
        "learning_steps, wrong) VALUES (?1, 'perfect', ?2, 2, 3.0, 5.0, ?3, 0, 4, ?4, 0, 0)");
    insert.Bind(1, infinitive).Bind(2, person).Bind(3, due).Bind(4, std::int64_t{lapses});
    insert.Step();
  }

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
  clock.Set(kMar15 + 12 * kHour);

  const ProgressSummary summary = store.Summary(kCet);
  ASSERT_EQ(summary.Days.size(), 30u);
  EXPECT_EQ(summary.Days.front().Day, (kFeb14 + kDay) / kDay);
  EXPECT_EQ(summary.Days.back().Day, kMar15 / kDay);
  for (std::size_t day = 0; day < 30; ++day) {
    const DayTally& tally = summary.Days[day];
    const std::pair<int, int> expected = day == 0    ? std::pair(1, 0)
                                         : day == 25 ? std::pair(2, 1)
                                         : day == 26 ? std::pair(1, 0)
                                         : day == 29 ? std::pair(2, 1)
                                                     : std::pair(0, 0);
    EXPECT_EQ(std::pair(tally.Asked, tally.Right), expected) << "day " << day;
  }
  EXPECT_EQ(summary.Tenses[0].Asked, 1);
  EXPECT_EQ(summary.Tenses[0].Right, 1);
  EXPECT_EQ(summary.Tenses[1].Asked, 4);
  EXPECT_EQ(summary.Tenses[1].Right, 1);
  EXPECT_EQ(summary.Tenses[2].Asked, 1);
  EXPECT_EQ(summary.Tenses[2].Right, 0);

  std::vector<std::pair<MistakeKind, int>> ranked;
  for (const MistakeTally& tally : summary.Mistakes) ranked.emplace_back(tally.Kind, tally.Count);
  EXPECT_EQ(ranked, (std::vector<std::pair<MistakeKind, int>>{
                        {MistakeKind::Auxiliary, 2}, {MistakeKind::NRule, 1}, {MistakeKind::EnEnding, 1}}));

  // In UTC the answers of Feb 14, 23:30 and Mar 15, 23:00 fall on other days.
  const ProgressSummary utc = store.Summary(0);
  EXPECT_EQ(utc.Days.front().Day, (kFeb14 + kDay) / kDay);
  EXPECT_EQ(utc.Days.front().Asked, 0);
  EXPECT_EQ(utc.Days.back().Asked, 3);
  EXPECT_EQ(utc.Tenses[1].Asked, 4);
  EXPECT_EQ(utc.Mistakes.front().Count, 2);
}

TEST_F(SummaryTest, CountsTheFormsDueTodayAndOnEachOfTheNextSevenDays) {
  clock.Set(kMar15 + 12 * kHour);
  const std::int64_t endOfToday = kMar15 + 23 * kHour;
  AddItem("kafen", "long overdue", kMar15 - 30 * kDay, 0);
  AddItem("kafen", "now", kMar15 + 12 * kHour, 0);
  AddItem("kafen", "tonight", endOfToday - 1, 0);
  AddItem("kafen", "at midnight", endOfToday, 0);
  AddItem("kafen", "day 3", endOfToday + 2 * kDay + kHour, 0);
  AddItem("kafen", "last of day 7", endOfToday + 7 * kDay - 1, 0);
  AddItem("kafen", "day 8", endOfToday + 7 * kDay, 0);
  const ProgressSummary summary = store.Summary(kCet);
  EXPECT_EQ(summary.DueToday, 3);
  EXPECT_EQ(summary.DueNextDays, (std::array<int, 7>{1, 0, 1, 0, 0, 0, 1}));
}

TEST_F(SummaryTest, RanksTheTenVerbsWithTheMostLapses) {
  const std::pair<const char*, int> lapses[] = {
      {"kafen", 3},   {"goen", 5},   {"halen", 1},     {"iessen", 2},   {"liesen", 2},   {"kommen", 4}, {"fueren", 1},
      {"wäschen", 0}, {"reenen", 6}, {"schreiwen", 1}, {"op-stoen", 2}, {"an-kafen", 1}, {"huelen", 1}};
  for (const auto& [verb, count] : lapses) AddItem(verb, "1. Pers. singulier", 0, count);
  AddItem("kafen", "2. Pers. singulier", 0, 3);  // a verb's forms count together
  std::vector<std::pair<std::string, int>> ranked;
  for (const VerbLapses& verb : store.Summary(kCet).MostLapsed) ranked.emplace_back(verb.Infinitive, verb.Lapses);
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

TEST_F(SummaryTest, AClosedStoreGivesNothing) {
  store.Close();
  const ProgressSummary summary = store.Summary(kCet);
  EXPECT_TRUE(summary.Days.empty());
  EXPECT_TRUE(summary.MostLapsed.empty());
  EXPECT_EQ(summary.DueToday, 0);
}

}  // namespace
