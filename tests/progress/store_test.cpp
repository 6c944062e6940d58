/*
 * Runs ProgressStore on real SQLite files in a temporary folder: opening, upgrading, recording,
 * failing and removing. Answers go in through Record, and the tests mostly look at the result
 * through a Database connection of their own, which sees only what was committed. Such connections
 * also do the damage in several tests, such as dropping a table or adding a trigger under an open
 * store. The FakeClock moves only when a test moves it, so due times and the names of files moved
 * aside can be compared exactly. A store is opened before it is used; after a failed write it is
 * closed, and TakeFailure tells of it once.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "progress/form_codes.h"
#include "progress/progress_store.h"
#include "progress/remembered_settings.h"
#include "progress/store_files.h"
#include "progress/store_schema.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

// The date in the names of files moved aside comes from this moment: .broken-2024-01-15.
constexpr std::int64_t kJan15 = 1705320000000;  // 2024-01-15 12:00 UTC

// Opens a connection for the one query and closes it again, so it reads what is committed, even
// while a store has the file open.
std::int64_t Count(const std::string& path, const char* sql) { return Database::Open(path).QueryInteger(sql); }

class StoreTest : public ::testing::Test {
 protected:
  // Has to stay before path, which is built from it: members are initialized in the order they are
  // declared.
  TempFolder folder;
  FakeClock clock{kJan15};
  const std::string path = folder / "Quirbel2/progress.sqlite";
};

TEST_F(StoreTest, StartsANewStoreInWalModeAtTheLatestVersion) {
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  EXPECT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  ASSERT_TRUE(store.IsOpen());
  // Both the version and WAL mode are kept in the file itself, so a second connection reads what
  // the store wrote there.
  Database db = Database::Open(path);
  EXPECT_EQ(db.QueryInteger("PRAGMA user_version"), kStoreVersion);
  EXPECT_EQ(db.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(SchemaOf(db), ExpectedSchema());
}

// The rows are read as written out here, not through the functions the store calls, so
// that a wrong code is caught: the words shown in place of a code, a kind left out or
// under another kind's code, the person of another question.
TEST_F(StoreTest, RecordsTheAnswerAndTheFormsScheduleAtOnce) {
  ProgressStore store(clock);
  store.Open(path);
  const Question perfekt = Form(kUnstraichen, "Perfekt", "singulier", 3, "f");
  // A wrong answer is rated Again and a right one Good; the three days between the two give the
  // second review an interval to work with.
  ASSERT_TRUE(store.Record(Wrong(perfekt, "si hat ugestrach")));
  clock.Advance(3 * kMillisecondsPerDay);
  ASSERT_TRUE(store.Record(Right(perfekt)));
  ASSERT_TRUE(store.Record(Right(Form(kGoen, "Partizip"))));
  // Three slips in one answer: the capital D, the double blank, and kaf for kaaft. They must come
  // back as three codes in a fixed order, not in the order typed.
  ASSERT_TRUE(store.Record(Wrong(Form(kKafen, "Plusquamperfekt", "pluriel", 2), "Dir hat  kaf")));
  // The pronoun and the auxiliary's form belong to the second person, and the reflexive pronoun is
  // missing.
  ASSERT_TRUE(store.Record(Wrong(Form(kAmeseieren, "Perfekt", "singulier", 1), "du hues ameséiert")));

  // Committed before the call returned: another connection sees every row.
  Database db = Database::Open(path);
  Statement rows = db.Prepare(
      "SELECT answered_at, infinitive, tense, person, typed, expected, correct, mistakes FROM answers ORDER BY id");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Integer(0), kJan15);
  EXPECT_EQ(rows.Text(1), "un-sträichen");
  EXPECT_EQ(rows.Text(2), "perfect");
  EXPECT_EQ(rows.Text(3), "3sf");
  EXPECT_EQ(rows.Text(4), "si hat ugestrach");
  EXPECT_EQ(rows.Text(5), "si huet ugestrach");
  EXPECT_EQ(rows.Integer(6), 0);
  EXPECT_EQ(rows.Text(7), "tense");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Integer(0), kJan15 + 3 * kMillisecondsPerDay);
  EXPECT_EQ(rows.Integer(6), 1);
  // A right answer has an empty text here, not a null or a word of its own.
  EXPECT_EQ(rows.Text(7), "");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Text(2), "participle");
  EXPECT_EQ(rows.Text(3), "");  // the participle has no person
  // The two rows still to be read, in the order they were recorded.
  const std::pair<const char*, const char*> wrong[] = {
      {"2p", "participle capitals blanks"},
      {"1s", "pronoun auxiliary-form reflexive"},
  };
  for (const auto& [person, mistakes] : wrong) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(3), person);
    EXPECT_EQ(rows.Text(7), mistakes);
  }
  EXPECT_FALSE(rows.Step());

  // One item per form, scheduled as FSRS schedules Again and then Good.
  const FsrsCard expected =
      ReviewCard(ReviewCard(FsrsCard{}, kJan15, Rating::Again), kJan15 + 3 * kMillisecondsPerDay, Rating::Good);
  std::vector<StoredItem> items = store.Items();
  // Five answers but four forms: both answers to the Perfekt of un-sträichen went into one item.
  ASSERT_EQ(items.size(), 4u);
  // Sorted backwards by infinitive, which fixes the places used below: un-sträichen, kafen, goen,
  // ameséieren.
  std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.Infinitive > b.Infinitive; });
  EXPECT_EQ(items[0].Infinitive, "un-sträichen");
  EXPECT_EQ(items[0].Tense, "Perfekt");
  EXPECT_EQ(items[0].Person, "3sf");
  EXPECT_EQ(items[0].Number, "singulier");
  EXPECT_EQ(items[0].PersonIndex, 3);
  EXPECT_EQ(items[0].Gender, "f");
  EXPECT_EQ(items[0].Card, expected);
  EXPECT_EQ(items[1].Infinitive, "kafen");
  EXPECT_EQ(items[1].Tense, "Plusquamperfekt");
  EXPECT_EQ(items[1].Number, "pluriel");
  EXPECT_EQ(items[1].PersonIndex, 2);
  EXPECT_EQ(items[2].Tense, "Partizip");
  // goen was answered after the clock moved, so its first review lies three days after kJan15 and
  // starts from an empty card.
  EXPECT_EQ(items[2].Card, ReviewCard(FsrsCard{}, kJan15 + 3 * kMillisecondsPerDay, Rating::Good));
  // One of the form's two answers was wrong; the right one must not raise the count.
  EXPECT_EQ(db.QueryInteger("SELECT wrong FROM items WHERE infinitive = 'un-sträichen'"), 1);
}

// The learning step of a form is read and written with the rest of its schedule.
TEST_F(StoreTest, KeepsEachFormsLearningStep) {
  ProgressStore store(clock);
  store.Open(path);
  const Question q = Form(kKafen, "Perfekt", "singulier", 1);
  ASSERT_TRUE(store.Record(Wrong(q, "ech hunn kaaft")));
  // Changed behind the store's back: the next lines pass only if the store reads the schedule from
  // the file each time instead of holding on to a copy.
  Database::Open(path).Execute("UPDATE items SET learning_steps = 2");
  const std::vector<StoredItem> items = store.Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Card.LearningSteps, 2);
  ASSERT_TRUE(store.Record(Right(q)));
  // The clock has not moved, so the second review falls at kJan15 too, and it has to start from
  // the card with step 2.
  EXPECT_EQ(Count(path, "SELECT learning_steps FROM items"),
            ReviewCard(items[0].Card, kJan15, Rating::Good).LearningSteps);
}

TEST_F(StoreTest, KeepsTheTypedTextExactlyAsTyped) {
  // Quotes and SQL, names of parameters, wildcards, a tab, bytes that are not UTF-8, and nothing
  // at all: each would be changed or run if the text were pasted into a statement or cleaned up on
  // the way.
  const std::string typed[] = {
      "si huet 'ugestrach'",
      "'); DROP TABLE answers;--",
      "\"; DELETE FROM items; --",
      "?1 ?2 :name @x $y",
      "100% \\ _ \t tab",
      "\xff\xfe odd \xc3 bytes \x80",
      "",
  };
  ProgressStore store(clock);
  store.Open(path);
  const Question q = Form(kKafen, "Perfekt", "pluriel", 2);
  for (const std::string& text : typed) ASSERT_TRUE(store.Record(Wrong(q, text))) << text;

  Database db = Database::Open(path);
  // typeof shows that even the odd bytes and the empty answer are stored as text, not as a blob or
  // a null.
  Statement rows = db.Prepare("SELECT typed, typeof(typed) FROM answers ORDER BY id");
  for (const std::string& text : typed) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), text);
    EXPECT_EQ(rows.Text(1), "text");
  }
  // The seven answers are to one form, so they share an item, and it is still there after the text
  // that asks to delete it.
  EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM items"), 1);
}

TEST_F(StoreTest, OpensAStoreOfVersionOneWithEveryAnswerAndScheduleAsItWas) {
  std::filesystem::create_directories(folder / "Quirbel2");
  // Opening upgrades the file in place, so the test works on a copy.
  std::filesystem::copy_file(QUIRBEL_STORE_V1, path);
  clock.Set(1712476800000);  // 2024-04-07 08:00 UTC, a day after the store's last answer
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  ASSERT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  // The old file was brought up to the current version, not moved aside or left at its own.
  EXPECT_EQ(Count(path, "PRAGMA user_version"), kStoreVersion);

  // Every answer, its words as typed, its mistakes under their codes in the order found.
  struct AnswerRow {
    const char* infinitive;
    const char* tense;
    const char* person;
    const char* typed;
    int correct;
    const char* mistakes;
  };
  // In the order of the ids, the first row having id 1.
  const AnswerRow answers[] = {
      {"kafen", "perfect", "1s", "ech hunn kaaft", 0, "n-rule"},
      {"goen", "perfect", "1p", "mir hu gaangen", 0, "auxiliary"},
      {"schreiwen", "pluperfect", "3sf", "si hat geschriwen", 0, "participle"},
      {"un-sträichen", "perfect", "3sm", "hien huet ugestrach", 1, ""},
      {"ameséieren", "perfect", "2p", "dir hutt amuseiert", 0, "reflexive participle"},
      {"reenen", "perfect", "3sn", "ët huet gereent", 1, ""},
      {"halen", "participle", "", "Gehal", 0, "en-ending capitals"},
      {"wäschen", "pluperfect", "3p", "si haten  gewäsch", 0, "n-rule blanks"},
      {"kommen", "perfect", "3sn", "et huet komm", 0, "pronoun auxiliary"},
      {"kafen", "perfect", "1s", "du hues, 'kaaft'", 0, "pronoun auxiliary participle"},
      {"goen", "participle", "", "gaangen", 1, ""},
      {"kafen", "perfect", "1s", "ech hu kaaft", 1, ""},
      {"kommen", "perfect", "3sn", "hatt ass komm", 1, ""},
      {"halen", "pluperfect", "2s", "du has gehal", 0, "en-ending"},
      {"kafen", "perfect", "1s", "ech hu gekaaft", 0, "participle"},
      {"kommen", "perfect", "3sn", "et ass kommen", 0, "pronoun participle"},
      {"schreiwen", "perfect", "3sm", "hien huet geschriwwen", 1, ""},
  };
  {
    Database db = Database::Open(path);
    Statement rows =
        db.Prepare("SELECT id, infinitive, tense, person, typed, correct, mistakes FROM answers ORDER BY id");
    std::int64_t id = 0;
    for (const AnswerRow& row : answers) {
      // The trace also counts: it raises id before the checks, so the first row is compared with
      // 1.
      SCOPED_TRACE(++id);
      ASSERT_TRUE(rows.Step());
      EXPECT_EQ(rows.Integer(0), id);
      EXPECT_EQ(rows.Text(1), row.infinitive);
      EXPECT_EQ(rows.Text(2), row.tense);
      EXPECT_EQ(rows.Text(3), row.person);
      EXPECT_EQ(rows.Text(4), row.typed);
      EXPECT_EQ(rows.Integer(5), row.correct);
      EXPECT_EQ(rows.Text(6), row.mistakes);
    }
    EXPECT_FALSE(rows.Step());
    // The times are checked as a range: all 17 answers must still lie between these two moments.
    EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM answers WHERE answered_at BETWEEN 1711353600000 AND 1712390520000"),
              17);
  }

  // Every schedule as it was, under the codes, and what was answered wrong.
  struct ItemRow {
    const char* infinitive;
    const char* tense;
    const char* number;
    int person;
    const char* gender;
    FsrsCard card;
    int wrong;
  };
  // LearningSteps is not set here, so it stays as an FsrsCard starts; the loop below also asks for
  // 0.
  const auto card = [](double stability, double difficulty, std::int64_t due, std::int64_t last, int reps, int lapses) {
    FsrsCard c;
    c.State = CardState::Review;
    c.Stability = stability;
    c.Difficulty = difficulty;
    c.Due = due;
    c.LastReview = last;
    c.Reps = reps;
    c.Lapses = lapses;
    return c;
  };
  // The wrong answers are a count of their own, not the lapses. The Perfekt of kafen was answered
  // wrong, wrong, right, wrong: 4 reps and 3 wrong but 2 lapses, since a wrong first answer is no
  // lapse.
  const ItemRow items[] = {
      {"ameséieren", "Perfekt", "pluriel", 2, "", card(0.212, 6.4133, 1711440240000, 1711353840000, 1, 0), 1},
      {"goen", "Partizip", "", 0, "", card(2.3065, 2.11810397, 1711613400000, 1711354200000, 1, 0), 0},
      {"goen", "Perfekt", "pluriel", 1, "", card(0.212, 6.4133, 1711440060000, 1711353660000, 1, 0), 1},
      {"halen", "Partizip", "", 0, "", card(0.212, 6.4133, 1711440360000, 1711353960000, 1, 0), 1},
      {"halen", "Plusquamperfekt", "singulier", 2, "", card(0.212, 6.4133, 1711699320000, 1711612920000, 1, 0), 1},
      {"kafen", "Perfekt", "singulier", 1, "", card(0.3398034, 9.58840579, 1712476800000, 1712390400000, 4, 2), 3},
      {"kommen", "Perfekt", "singulier", 3, "n", card(0.76473453, 8.80262806, 1712476860000, 1712390460000, 3, 1), 2},
      {"reenen", "Perfekt", "singulier", 3, "n", card(2.3065, 2.11810397, 1711613100000, 1711353900000, 1, 0), 0},
      {"schreiwen", "Perfekt", "singulier", 3, "m", card(2.3065, 2.11810397, 1712649720000, 1712390520000, 1, 0), 0},
      {"schreiwen", "Plusquamperfekt", "singulier", 3, "f", card(0.212, 6.4133, 1711440120000, 1711353720000, 1, 0), 1},
      {"un-sträichen", "Perfekt", "singulier", 3, "m", card(2.3065, 2.11810397, 1711612980000, 1711353780000, 1, 0), 0},
      {"wäschen", "Plusquamperfekt", "pluriel", 3, "", card(0.212, 6.4133, 1711440420000, 1711354020000, 1, 0), 1},
  };
  std::vector<StoredItem> stored = store.Items();
  // Items promises no order here, so it is sorted into that of the table above. No two rows share
  // both verb and tense, so the order is settled.
  std::sort(stored.begin(), stored.end(), [](const StoredItem& a, const StoredItem& b) {
    return std::tie(a.Infinitive, a.Tense) < std::tie(b.Infinitive, b.Tense);
  });
  // Stops the test when the sizes differ, because the loop uses the same index for both.
  ASSERT_EQ(stored.size(), std::size(items));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(items[i].infinitive);
    EXPECT_EQ(stored[i].Infinitive, items[i].infinitive);
    EXPECT_EQ(stored[i].Tense, items[i].tense);
    EXPECT_EQ(stored[i].Number, items[i].number);
    EXPECT_EQ(stored[i].PersonIndex, items[i].person);
    EXPECT_EQ(stored[i].Gender, items[i].gender);
    EXPECT_EQ(stored[i].Card, items[i].card);
    EXPECT_EQ(stored[i].Card.LearningSteps, 0);
    // The table holds codes, so the name that Items gives back, such as Perfekt, goes through
    // TenseCode before it is compared.
    EXPECT_EQ(Count(path, ("SELECT wrong FROM items WHERE infinitive = '" + stored[i].Infinitive + "' AND tense = '" +
                           TenseCode(stored[i].Tense) + "' AND person = '" + stored[i].Person + "'")
                              .c_str()),
              items[i].wrong);
  }

  // The remembered settings, and the mistakes of the last answers, as they were.
  const RememberedSettings remembered = RememberedFrom(store.Settings(), ExerciseSettings{});
  EXPECT_TRUE(remembered.KeepProgress);
  EXPECT_EQ(remembered.Settings.QuestionSetting, 25);
  EXPECT_TRUE(remembered.Settings.AskParticiple);
  EXPECT_FALSE(remembered.Settings.AskPlusquamperfekt);
  EXPECT_TRUE(remembered.Settings.ExplainMistakes);
  EXPECT_TRUE(remembered.Settings.AnswerWithEnter);
  // No key was lost or added by the upgrade.
  EXPECT_EQ(store.Settings().size(), 13u);
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::Participle);  // 5 answers, against 3 of the pronoun
  // The 2 counts answers, right ones included: the last is right, and the one before it has one
  // mistake of each kind.
  EXPECT_EQ(store.MostFrequentMistake(2), MistakeKind::Pronoun);       // a tie with the participle
  // Wrong answers counted from the answers kept, not the schedule's lapses (kommen: 1).
  std::vector<std::pair<std::string, int>> mostWrong;
  // Counted by verb, over its forms: halen has 2, one from the participle and one from the
  // pluperfect. Equal counts come in the order of the verbs, and a verb without a wrong answer,
  // such as reenen, is left out.
  for (const VerbWrongAnswers& verb : store.Summary().MostWrong) mostWrong.emplace_back(verb.Infinitive, verb.Wrong);
  EXPECT_EQ(mostWrong, (std::vector<std::pair<std::string, int>>{{"kafen", 3},
                                                                 {"halen", 2},
                                                                 {"kommen", 2},
                                                                 {"ameséieren", 1},
                                                                 {"goen", 1},
                                                                 {"schreiwen", 1},
                                                                 {"wäschen", 1}}));

  // The learner's earlier answers go on from their stored schedule.
  const Question kafen = Form(kKafen, "Perfekt", "singulier", 1);
  ASSERT_TRUE(store.Record(Right(kafen)));
  const auto after = store.Items();
  const auto kafenNow = std::find_if(after.begin(), after.end(), [](const StoredItem& item) {
    return item.Infinitive == "kafen" && item.Tense == "Perfekt";
  });
  ASSERT_NE(kafenNow, after.end());
  // items[5] is the Perfekt of kafen. The new review must go on from that stored card, with its 4
  // reps, and not from an empty one.
  EXPECT_EQ(kafenNow->Card, ReviewCard(items[5].card, clock.NowMilliseconds(), Rating::Good));
  // The answer went into the item that was there; a form stored under a slightly different key
  // would have made a thirteenth.
  EXPECT_EQ(after.size(), std::size(items));
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 18);
  Database db = Database::Open(path);
  // After the upgrade the schema must be the same as that of a store made new, or the next opening
  // would find a difference.
  EXPECT_EQ(SchemaOf(db), ExpectedSchema());
}

// make gets the bytes of a good store and returns those of the broken one. It is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct BrokenCase {
  const char* name;
  std::string (*make)(const std::string& goodStore);
  StoreNotice notice;
};

// A real store of one answer, for the cases built from one.
std::string GoodStore(const TempFolder& folder, FakeClock& clock) {
  const std::string path = folder / "good.sqlite";
  {
    ProgressStore store(clock);
    store.Open(path);
    store.Record(Right(Form(kKafen, "Partizip")));
  }
  // Brings what may still be in the -wal into the main file, since that file's bytes alone are
  // returned.
  Database::Open(path).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  return ReadBytes(path);
}

// The first two are no database at all. The others start from a good store, so the file begins
// like a real one and the trouble lies further on or in a single field of the header.
const BrokenCase kBrokenCases[] = {
    {"garbage", [](const std::string&) { return std::string(5000, '\x5a'); }, StoreNotice::BrokenMovedAside},
    {"text file", [](const std::string&) { return std::string("ech hu kaaft\n"); }, StoreNotice::BrokenMovedAside},
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2 + 100); },
     StoreNotice::BrokenMovedAside},
    {"header over garbage pages",
     [](const std::string& good) {
       std::string bytes = good;
       // Spares the first 4096 bytes, a page of SQLite's default size, so the header still reads
       // well and only the pages behind it are nonsense.
       for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
       return bytes;
     },
     StoreNotice::BrokenMovedAside},
    {"a header that forbids writing",
     [](const std::string& good) {
       std::string bytes = good;
       bytes[18] = '\x8a';  // the file format's write version: unknown, so SQLite only reads it
       return bytes;
     },
     StoreNotice::BrokenMovedAside},
    {"a newer version",
     [](const std::string& good) {
       std::string bytes = good;
       // The last of the field's four bytes is the lowest, so with the upper three at zero the
       // version reads as 99.
       bytes[60 + 3] = 99;  // user_version, big-endian at offset 60 of the header
       return bytes;
     },
     StoreNotice::NewerMovedAside},
};

TEST_F(StoreTest, MovesABrokenOrNewerStoreAsideAndStartsANewOne) {
  // Made beside the Quirbel2 folder, so that it leaves nothing at the path the cases use.
  const std::string good = GoodStore(folder, clock);
  std::filesystem::create_directories(folder / "Quirbel2");
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.make(good);
    WriteBytes(path, bytes);
    ProgressStore store(clock);
    const StoreOpening opening = store.Open(path);
    EXPECT_EQ(opening.Notice, c.notice) << opening.Detail;
    EXPECT_EQ(opening.MovedTo, path + ".broken-2024-01-15");
    EXPECT_EQ(ReadBytes(opening.MovedTo), bytes);  // kept as it was
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    // Just the answer recorded now: the one in the old file is not carried over.
    EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);
    // Closing the last connection also clears the -wal away, which would otherwise lie beside the
    // next case's bytes.
    store.Close();
    // Frees the dated name. Without this the second case would be moved to a name ending in .2,
    // and the check of MovedTo would fail.
    std::filesystem::rename(opening.MovedTo, folder / "seen");
  }
}

TEST_F(StoreTest, ForeignDatabasesAndAlteredTablesAreNotTakenForAStore) {
  // The second has a version number and a table called answers, but not the columns: neither the
  // number nor the name is enough to pass for a store.
  const char* const foreign[] = {
      "CREATE TABLE notes (text TEXT)",
      "PRAGMA user_version = 1; CREATE TABLE answers (id INTEGER PRIMARY KEY)",
  };
  std::filesystem::create_directories(folder / "Quirbel2");
  for (const char* sql : foreign) {
    SCOPED_TRACE(sql);
    Database::Open(path).Execute(sql);
    ProgressStore store(clock);
    EXPECT_EQ(store.Open(path).Notice, StoreNotice::BrokenMovedAside);
    EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
    store.Close();
    std::string error;
    // Clears the new store away, so that the next statement again starts from no file.
    ASSERT_TRUE(RemoveStore(path, error)) << error;
  }
  // A store with something of its own added, a trigger that would refuse every answer.
  { ProgressStore(clock).Open(path); }
  // The store's own tables are untouched, so this is found only if the whole schema is compared,
  // triggers included.
  Database::Open(path).Execute("CREATE TRIGGER no BEFORE INSERT ON answers BEGIN SELECT RAISE(FAIL, 'no'); END");
  ProgressStore store(clock);
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::BrokenMovedAside);
  EXPECT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
}

TEST_F(StoreTest, NeverOverwritesAStoreMovedAsideTheSameDay) {
  std::filesystem::create_directories(folder / "Quirbel2");
  std::vector<std::string> moved;
  for (const char* bytes : {"first", "second", "third"}) {
    // Each file starts with a word of its own, by which it can be told apart after the move. It is
    // written over the new store that the round before left at the path.
    WriteBytes(path, std::string(bytes) + std::string(4096, '!'));
    ProgressStore store(clock);
    moved.push_back(store.Open(path).MovedTo);
  }
  EXPECT_EQ(moved, (std::vector<std::string>{path + ".broken-2024-01-15", path + ".broken-2024-01-15.2",
                                             path + ".broken-2024-01-15.3"}));
  // The name alone would not show an overwritten file; the first word shows that the second one
  // still has its own content.
  EXPECT_EQ(ReadBytes(moved[1]).substr(0, 6), "second");
}

TEST_F(StoreTest, AFolderOrFileThatCannotBeUsedLeavesTheDrillWithoutSaving) {
  // A file where the folder should be, a folder where the file should be, and a folder
  // in which nobody can make files, not even root.
  WriteBytes(folder / "file", "not a folder");
  std::filesystem::create_directories(folder / "folder.sqlite");
  const std::string paths[] = {folder / "file/progress.sqlite", folder / "folder.sqlite", "/proc/self/progress.sqlite",
                               "/proc/self/Quirbel2/progress.sqlite"};
  for (const std::string& where : paths) {
    SCOPED_TRACE(where);
    ProgressStore store(clock);
    const StoreOpening opening = store.Open(where);
    EXPECT_EQ(opening.Notice, StoreNotice::Unavailable);
    // The detail says what is in the way, and without it the learner could not be told a reason.
    EXPECT_FALSE(opening.Detail.empty());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
    EXPECT_FALSE(store.TakeFailure());  // told once, by the opening
  }
  // What stood in the way is left as it was, and the folder below has had nothing put into it.
  EXPECT_EQ(ReadBytes(folder / "file"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_empty(folder / "folder.sqlite"));
}

TEST_F(StoreTest, AReadOnlyFolderOrFileLeavesTheDrillWithoutSaving) {
  // Permission bits do not hold root back, so both openings would succeed there.
  if (geteuid() == 0) GTEST_SKIP() << "root writes where permissions forbid it";
  namespace fs = std::filesystem;
  fs::create_directories(folder / "Quirbel2");
  // The folder can be listed and entered, but no file can be made in it.
  fs::permissions(folder / "Quirbel2", fs::perms::owner_read | fs::perms::owner_exec);
  ProgressStore store(clock);
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::Unavailable);
  // Given back so that a real store can be made; then the file itself is the one that forbids
  // writing.
  fs::permissions(folder / "Quirbel2", fs::perms::owner_all);
  { ProgressStore(clock).Open(path); }
  fs::permissions(path, fs::perms::owner_read);
  // The same object is opened again: an opening that failed must not keep it from trying once
  // more.
  EXPECT_EQ(store.Open(path).Notice, StoreNotice::Unavailable);
  EXPECT_FALSE(store.IsOpen());
}

TEST_F(StoreTest, AFailureWhileRecordingClosesTheStoreAndIsToldOnce) {
  ProgressStore store(clock);
  store.Open(path);
  ASSERT_TRUE(store.Record(Right(Form(kKafen, "Partizip"))));
  // Without this table the schedule cannot be written, and then the row in answers must not stay
  // either. The count at the end is still 1, from the answer before.
  Database::Open(path).Execute("DROP TABLE items");
  EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
  EXPECT_FALSE(store.IsOpen());
  // Told by the file's name, not in SQLite's words.
  EXPECT_EQ(store.TakeFailure(), path);
  // A closed store refuses further answers without a new failure to tell.
  EXPECT_FALSE(store.Record(Right(Form(kKafen, "Partizip"))));
  EXPECT_FALSE(store.TakeFailure());
  // The failed answer left nothing half-written.
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 1);
}

// A disk that fills up: the process may write no more than the store holds now, plus a
// little. Run in a child process, since the limit holds for the whole process.
// In the child: records until the file may grow no more, then checks what is left.
[[noreturn]] void FillTheDisk(const std::string& path, FakeClock& clock) {
  ProgressStore store(clock);
  store.Open(path);
  // The first answer is recorded before the limit is set, so the -wal exists by then and file_size
  // can measure it.
  store.Record(Right(Form(kKafen, "Partizip")));
  // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
  // the write fail with an error, as it would on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // The limit holds for each file by itself, so it is taken from the larger of the two. With the
  // bigger file at 100 KiB, each may grow to 164 KiB.
  const rlim_t room = std::max(std::filesystem::file_size(path), std::filesystem::file_size(path + "-wal")) + 64 * 1024;
  const rlimit limit{room, room};
  setrlimit(RLIMIT_FSIZE, &limit);
  // Starts at 1 for the answer recorded before the limit.
  int recorded = 1;
  // Long answers use up the room after a small number of records, well before the loop's own
  // bound.
  const std::string typed(2000, 'x');
  while (recorded < 10000 && store.Record(Wrong(Form(kKafen, "Partizip"), typed))) ++recorded;
  // The operands run from left to right: the first call must give a failure and the second must
  // find nothing left.
  const bool toldOnce = store.TakeFailure().has_value() && !store.TakeFailure().has_value();
  const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &none);
  ProgressStore again(clock);
  const bool reopened = again.Open(path).Notice == StoreNotice::None;
  // Exactly the answers for which Record returned true are there: none lost, and no trace of the
  // one that failed.
  const bool kept = Count(path, "SELECT count(*) FROM answers") == recorded;
  const bool intact = Database::Open(path).QueryText("PRAGMA integrity_check") == "ok";
  // The exit code carries the result to the parent process. More than one answer is asked for,
  // since otherwise the limit would have struck before anything was written under it.
  std::exit(toldOnce && reopened && kept && intact && recorded > 1 ? 0 : 1);
}

// A disk that fills up: the files may grow by no more than 64 KiB. In a child
// process, since the limit holds for the whole process.
TEST_F(StoreTest, AFullDiskClosesTheStoreAndKeepsWhatWasRecorded) {
  // In this style the child starts the test program anew, instead of going on from a fork of the
  // running one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FillTheDisk(path, clock), ::testing::ExitedWithCode(0), "");
}

TEST_F(StoreTest, TwoProgramsOnOneStoreBothRecordEveryAnswer) {
  ProgressStore first(clock), second(clock);
  ASSERT_EQ(first.Open(path).Notice, StoreNotice::None);
  ASSERT_EQ(second.Open(path).Notice, StoreNotice::None);
  constexpr int kEach = 150;
  // Stops at the first refusal; the checks after the joins then show the failure and the missing
  // answers.
  auto drill = [](ProgressStore& store, const Question& q) {
    for (int i = 0; i < kEach; ++i)
      if (!store.Record(Right(q))) return;
  };
  std::thread a(drill, std::ref(first), Form(kKafen, "Partizip"));
  std::thread b(drill, std::ref(second), Form(kGoen, "Partizip"));
  a.join();
  b.join();
  EXPECT_FALSE(first.TakeFailure());
  EXPECT_FALSE(second.TakeFailure());
  // 300 answers: a write that found the other program at work had to wait its turn, not be
  // dropped.
  EXPECT_EQ(Count(path, "SELECT count(*) FROM answers"), 2 * kEach);
  // The schedule kept pace with the answers: the repetitions of the two forms add up to the same
  // 300.
  EXPECT_EQ(Count(path, "SELECT sum(reps) FROM items"), 2 * kEach);
}

// Opening checks the whole file, which takes a while when it is big; the program that
// is recording meanwhile is not held up behind that check.
TEST_F(StoreTest, AnotherProgramOpeningABigStoreDoesNotHoldUpRecording) {
  ProgressStore first(clock);
  ASSERT_EQ(first.Open(path).Notice, StoreNotice::None);
  {
    Database db = Database::Open(path);
    // One transaction for the 150000 rows, as a commit for each would take far longer.
    WriteTransaction transaction(db);
    Statement insert = db.Prepare(
        "INSERT INTO answers (answered_at, infinitive, tense, person, typed, expected, correct, mistakes) "
        "VALUES (?1, 'kafen', 'perfect', '1s', 'ech hunn kaaft', 'ech hu kaaft', 0, 'n-rule')");
    for (std::int64_t i = 0; i < 150000; ++i) {
      // SQLite takes new values for a statement only after it has been reset from the step before.
      insert.Reset();
      insert.Bind(1, kJan15 - i * 1000);
      insert.Step();
    }
    transaction.Commit();
  }
  // Ends the loop below. The duration is no atomic, but it is written before this is set and read
  // after the join.
  std::atomic<bool> opened{false};
  std::chrono::steady_clock::duration opening{};
  std::thread second([&] {
    ProgressStore other(clock);
    const auto start = std::chrono::steady_clock::now();
    other.Open(path);
    opening = std::chrono::steady_clock::now() - start;
    opened = true;
  });
  std::chrono::steady_clock::duration longest{};
  const Question q = Form(kKafen, "Partizip");
  while (!opened) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(first.Record(Right(q)));
    // The longest single Record is what counts: an average would hide one long wait among many
    // short ones.
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
  }
  second.join();
  // On a fast machine the two times lie too close together for a comparison to mean anything.
  if (opening < std::chrono::milliseconds(20)) GTEST_SKIP() << "the check was too quick to tell";
  using Ms = std::chrono::duration<double, std::milli>;
  // The longest wait must stay below a third of the opening: with an opening of 90 ms, under 30
  // ms.
  EXPECT_LT(Ms(longest).count() * 3, Ms(opening).count());
}

// One thread opens the store, another uses it, one at a time: nothing of it belongs to
// the thread that opened it.
TEST_F(StoreTest, IsUsedFromAnotherThreadThanTheOneThatOpenedIt) {
  ProgressStore store(clock);
  // Joined at once, so the threads take turns and the store is never used by two together.
  std::thread([&] { EXPECT_EQ(store.Open(path).Notice, StoreNotice::None); }).join();
  std::thread([&] {
    EXPECT_TRUE(store.Record(Wrong(Form(kKafen, "Perfekt", "singulier", 1), "ech hunn kaaft")));
    EXPECT_TRUE(store.SetSettings({{"questions", "25"}}));
  }).join();
  // Read from a third thread, the test's own.
  EXPECT_EQ(store.Items().size(), 1u);
  EXPECT_EQ(store.Settings().at("questions"), "25");
  EXPECT_EQ(store.MostFrequentMistake(10), MistakeKind::NRule);
  EXPECT_FALSE(store.TakeFailure());
}

TEST_F(StoreTest, TwoProgramsStartingTogetherBuildOneStore) {
  std::filesystem::create_directories(folder / "Quirbel2");
  // Sized beforehand, so that each thread writes to an element of its own and the vector does not
  // move while they run.
  std::vector<StoreOpening> openings(4);
  std::vector<std::unique_ptr<ProgressStore>> stores;
  for (int i = 0; i < 4; ++i) stores.push_back(std::make_unique<ProgressStore>(clock));
  std::vector<std::thread> threads;
  // i is captured by value, because the loop changes it while the threads are starting.
  for (int i = 0; i < 4; ++i) threads.emplace_back([&, i] { openings[i] = stores[i]->Open(path); });
  for (std::thread& t : threads) t.join();
  for (const StoreOpening& opening : openings) EXPECT_EQ(opening.Notice, StoreNotice::None) << opening.Detail;
  // A store that another program is still building must not be taken for a broken one and moved
  // aside.
  EXPECT_FALSE(std::filesystem::exists(path + ".broken-2024-01-15"));
}

TEST_F(StoreTest, RemovingDeletesTheStoreAndItsJournalsOnly) {
  ProgressStore store(clock);
  store.Open(path);
  store.Record(Right(Form(kKafen, "Partizip")));
  // The dated copy and the other file share the folder and, in part, the name, and yet are not the
  // store's to delete.
  WriteBytes(path + ".broken-2024-01-01", "kept");
  WriteBytes(folder / "Quirbel2/other.txt", "kept");
  // Makes sure that there is a journal to remove; without one the check below would prove nothing
  // about it.
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  store.Close();
  std::string error;
  ASSERT_TRUE(RemoveStore(path, error)) << error;
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
  EXPECT_EQ(ReadBytes(path + ".broken-2024-01-01"), "kept");
  EXPECT_EQ(ReadBytes(folder / "Quirbel2/other.txt"), "kept");
  EXPECT_TRUE(RemoveStore(path, error));  // nothing left to remove is no failure

  // A folder under the journal's name was not made by the store, so the removal fails and leaves
  // it there.
  std::filesystem::create_directories(path + "-wal");
  EXPECT_FALSE(RemoveStore(path, error));
  EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
}

TEST_F(StoreTest, RemembersSettingsAsText) {
  ProgressStore store(clock);
  store.Open(path);
  EXPECT_TRUE(store.Settings().empty());
  EXPECT_TRUE(store.SetSetting("questions", "20"));
  // The second value for the same key replaces the first, as the comparison at the end shows.
  EXPECT_TRUE(store.SetSetting("questions", "25"));
  // Quotes in the key and SQL in the value have to come back as they were written.
  EXPECT_TRUE(store.SetSetting("it's \"odd\"", "'); DROP TABLE settings;--"));
  // Closed and opened again, so that the values compared come from the file.
  store.Close();
  store.Open(path);
  EXPECT_EQ(store.Settings(),
            (std::map<std::string, std::string>{{"questions", "25"}, {"it's \"odd\"", "'); DROP TABLE settings;--"}}));
}

// The settings of one moment are written together: a failure on the way leaves the
// earlier ones, not a mixture.
TEST_F(StoreTest, WritesAllSettingsOrNone) {
  ProgressStore store(clock);
  store.Open(path);
  // Both keys must exist beforehand: the trigger below fires when a row is updated, not when it is
  // inserted.
  ASSERT_TRUE(store.SetSettings({{"ask_participle", "0"}, {"questions", "20"}}));
  // Only questions is refused, and FAIL does not undo what was changed before it. So if
  // ask_participle is already written, the store's own rollback has to take it back.
  Database::Open(path).Execute(
      "CREATE TRIGGER no BEFORE UPDATE ON settings WHEN NEW.key = 'questions' BEGIN SELECT RAISE(FAIL, 'no'); END");
  EXPECT_FALSE(store.SetSettings({{"ask_participle", "1"}, {"questions", "25"}}));
  EXPECT_TRUE(store.TakeFailure());
  // A connection of its own reads what was committed: both values of the first write, neither of
  // the second.
  EXPECT_EQ(Database::Open(path).QueryText("SELECT group_concat(key || '=' || value, ' ') FROM settings"),
            "ask_participle=0 questions=20");
}

TEST_F(StoreTest, FindsTheMostFrequentMistakeOfTheLastAnswers) {
  ProgressStore store(clock);
  store.Open(path);
  // With no answers there is no kind to name, so the result is empty.
  EXPECT_EQ(store.MostFrequentMistake(200), std::nullopt);
  const Question goen = Form(kGoen, "Perfekt", "pluriel", 1);                // mir sinn gaangen
  const Question kafen = Form(kKafen, "Perfekt", "singulier", 1);            // ech hu kaaft
  for (int i = 0; i < 3; ++i) store.Record(Wrong(goen, "mir hu gaangen"));   // the auxiliary
  for (int i = 0; i < 2; ++i) store.Record(Wrong(kafen, "ech hunn kaaft"));  // the n-rule
  // The right answer takes a place among the last ones, though it adds no mistake.
  store.Record(Right(kafen));
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::Auxiliary);
  // The last three are two with the n-rule and the right one, so the auxiliary falls outside. The
  // clock stands still here and the answers carry the same time, so the last ones must follow from
  // the order of recording.
  EXPECT_EQ(store.MostFrequentMistake(3), MistakeKind::NRule);
  // The third n-rule mistake, which makes it 3 against 3.
  store.Record(Wrong(kafen, "ech hunn kaaft"));
  EXPECT_EQ(store.MostFrequentMistake(200), MistakeKind::Auxiliary);  // a tie: the kind named first
}

}  // namespace
