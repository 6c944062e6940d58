/*
 * Prepares every statement of the store in one constructor, against the tables of the newest
 * version. The store must therefore be migrated first: a missing table or column makes preparing
 * fail.
 */
#include "store_statements.h"

#include <string>

namespace {

// One list for reading and writing: its order sets the result columns of the three item SELECTs
// and parameters 1 to 11 of UpsertItem, so a change here must be followed in both.
const std::string kItemColumns =
    "infinitive, tense, person, state, stability, difficulty, due, last_review, reps, lapses, learning_steps";

}  // namespace

// UpsertItem's ?12 is an amount to add, not a total: a new form starts with it, and a stored 3
// with ?12 = 1 becomes 4. AnswersBetween includes its start and excludes its end, so adjoining
// ranges count no answer twice.
StoreStatements::StoreStatements(Database& db)
    : SelectItem(db.Prepare(
          ("SELECT " + kItemColumns + " FROM items WHERE infinitive = ?1 AND tense = ?2 AND person = ?3").c_str())),
      SelectItems(db.Prepare(("SELECT " + kItemColumns + " FROM items").c_str())),
      SelectDueItems(db.Prepare(("SELECT " + kItemColumns + " FROM items WHERE due < ?1").c_str())),
      InsertAnswer(
          db.Prepare("INSERT INTO answers (answered_at, infinitive, tense, person, typed, expected, correct, mistakes) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")),
      UpsertItem(db.Prepare(("INSERT INTO items (" + kItemColumns +
                             ", wrong) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
                             "ON CONFLICT (infinitive, tense, person) DO UPDATE SET state = ?4, stability = ?5, "
                             "difficulty = ?6, due = ?7, last_review = ?8, reps = ?9, lapses = ?10, "
                             "learning_steps = ?11, wrong = wrong + ?12")
                                .c_str())),
      RecentMistakes(db.Prepare("SELECT mistakes FROM answers ORDER BY id DESC LIMIT ?1")),
      SelectSettings(db.Prepare("SELECT key, value FROM settings")),
      UpsertSetting(
          db.Prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2")),
      // Read from the index answers_by_time alone.
      AnswersBetween(db.Prepare(
          "SELECT answered_at, tense, correct, mistakes FROM answers WHERE answered_at >= ?1 AND answered_at < ?2")),
      DueBefore(db.Prepare("SELECT due FROM items WHERE due < ?1")),
      MostWrong(db.Prepare("SELECT infinitive, sum(wrong) FROM items GROUP BY infinitive HAVING sum(wrong) > 0 "
                           "ORDER BY 2 DESC, infinitive LIMIT 10")) {}
