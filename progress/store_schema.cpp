/*
 * Builds and upgrades the store's tables by running the SQL steps in order, and reads the
 * resulting schema back as text. A new store and an old one pass through the same steps, so their
 * schemas can be compared as strings. MigrateStore writes the version after the last step, while
 * ExpectedSchema runs the steps on a database in memory and leaves its version alone.
 */
#include "store_schema.h"

#include <string>

// Step 2 renames the old tables, creates the new ones under the old names and copies the rows
// across. The indexes are dropped first because a renamed table keeps its indexes, whose names are
// needed again. 'Perfekt' with '1. Pers. singulier' becomes 'perfect' with '1s'; a word without a
// code is kept as it is by coalesce. The old mistakes column is not copied: the new one joins the
// kinds of answer_mistakes with spaces, in the order they were inserted. Every form starts with
// learning step 0.
const char* const kStoreMigrations[] = {
    // 1: the answers, the kinds of their mistakes, one schedule per form, the settings.
    R"sql(
CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  answered_at INTEGER NOT NULL,
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  typed TEXT NOT NULL,
  expected TEXT NOT NULL,
  correct INTEGER NOT NULL,
  mistakes TEXT NOT NULL
);
CREATE INDEX answers_by_time ON answers (answered_at);
CREATE TABLE answer_mistakes (
  answer_id INTEGER NOT NULL REFERENCES answers (id),
  kind TEXT NOT NULL
);
CREATE INDEX answer_mistakes_by_answer ON answer_mistakes (answer_id);
CREATE TABLE items (
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  number TEXT NOT NULL,
  person_index INTEGER NOT NULL,
  gender TEXT NOT NULL,
  state INTEGER NOT NULL,
  stability REAL NOT NULL,
  difficulty REAL NOT NULL,
  due INTEGER NOT NULL,
  last_review INTEGER NOT NULL,
  reps INTEGER NOT NULL,
  lapses INTEGER NOT NULL,
  PRIMARY KEY (infinitive, tense, person)
);
CREATE INDEX items_by_due ON items (due);
CREATE TABLE settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql",
    // 2: tenses, persons and mistakes under fixed codes (form_codes.h, mistake_codes.h)
    // instead of the words shown; the mistakes' codes on the answer, one pass reading
    // what the progress window counts; each form's learning step and wrong answers.
    // The version-1 words are the ones that version wrote, whatever the questions show now.
    R"sql(
CREATE TEMP TABLE tense_codes (text TEXT PRIMARY KEY, code TEXT NOT NULL);
INSERT INTO tense_codes VALUES ('Partizip', 'participle'), ('Perfekt', 'perfect'), ('Plusquamperfekt', 'pluperfect');
CREATE TEMP TABLE person_codes (text TEXT PRIMARY KEY, code TEXT NOT NULL);
INSERT INTO person_codes VALUES ('', ''),
  ('1. Pers. singulier', '1s'), ('2. Pers. singulier', '2s'), ('3. Pers. singulier, m', '3sm'),
  ('3. Pers. singulier, f', '3sf'), ('3. Pers. singulier, n', '3sn'),
  ('1. Pers. pluriel', '1p'), ('2. Pers. pluriel', '2p'), ('3. Pers. pluriel', '3p');
DROP INDEX answers_by_time;
DROP INDEX items_by_due;
ALTER TABLE answers RENAME TO v1_answers;
ALTER TABLE items RENAME TO v1_items;

CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  answered_at INTEGER NOT NULL,
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  typed TEXT NOT NULL,
  expected TEXT NOT NULL,
  correct INTEGER NOT NULL,
  mistakes TEXT NOT NULL
);
INSERT INTO answers (id, answered_at, infinitive, tense, person, typed, expected, correct, mistakes)
SELECT a.id, a.answered_at, a.infinitive, coalesce(t.code, a.tense), coalesce(p.code, a.person), a.typed, a.expected,
  a.correct,
  coalesce((SELECT group_concat(kind, ' ') FROM
    (SELECT kind FROM answer_mistakes AS m WHERE m.answer_id = a.id ORDER BY m.rowid)), '')
FROM v1_answers AS a
LEFT JOIN temp.tense_codes AS t ON t.text = a.tense
LEFT JOIN temp.person_codes AS p ON p.text = a.person;

CREATE TABLE items (
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  state INTEGER NOT NULL,
  stability REAL NOT NULL,
  difficulty REAL NOT NULL,
  due INTEGER NOT NULL,
  last_review INTEGER NOT NULL,
  reps INTEGER NOT NULL,
  lapses INTEGER NOT NULL,
  learning_steps INTEGER NOT NULL,
  wrong INTEGER NOT NULL,
  PRIMARY KEY (infinitive, tense, person)
);
INSERT INTO items (infinitive, tense, person, state, stability, difficulty, due, last_review, reps, lapses,
  learning_steps, wrong)
SELECT i.infinitive, coalesce(t.code, i.tense), coalesce(p.code, i.person), i.state, i.stability, i.difficulty,
  i.due, i.last_review, i.reps, i.lapses, 0, coalesce(w.wrong, 0)
FROM v1_items AS i
LEFT JOIN temp.tense_codes AS t ON t.text = i.tense
LEFT JOIN temp.person_codes AS p ON p.text = i.person
LEFT JOIN (SELECT infinitive, tense, person, count(*) AS wrong FROM v1_answers WHERE correct <> 1
    GROUP BY infinitive, tense, person) AS w
  ON w.infinitive = i.infinitive AND w.tense = i.tense AND w.person = i.person;

DROP TABLE answer_mistakes;
DROP TABLE v1_answers;
DROP TABLE v1_items;
DROP TABLE temp.tense_codes;
DROP TABLE temp.person_codes;
-- Covering: the progress window's days, tenses and mistakes come from the index alone.
CREATE INDEX answers_by_time ON answers (answered_at, tense, correct, mistakes);
CREATE INDEX items_by_due ON items (due);
)sql",
};

// The number of steps is the version, 2 now, so appending a step raises it without another edit.
const int kStoreVersion = static_cast<int>(sizeof kStoreMigrations / sizeof kStoreMigrations[0]);

// From version 0 both steps run, from version 1 only the second. fromVersion must lie between 0
// and kStoreVersion: a higher one would run no step and still set the version down.
void MigrateStore(Database& db, int fromVersion) {
  for (int version = fromVersion; version < kStoreVersion; ++version) db.Execute(kStoreMigrations[version]);
  db.Execute(("PRAGMA user_version = " + std::to_string(kStoreVersion)).c_str());
}

// The sorting makes the text independent of the order in which tables and indexes were created.
std::string SchemaOf(Database& db) {
  Statement statement = db.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name");
  std::string schema;
  while (statement.Step()) {
    // The separator keeps neighbouring columns apart: without it "ab" and "c" would read the same
    // as "a" and "bc".
    for (int column = 0; column < 4; ++column) schema += statement.Text(column) + '\x1f';
    // SQLite keeps no SQL for the indexes it makes itself, as for the primary key of items; the
    // mark tells such a NULL from an empty text.
    schema += statement.IsNull(3) ? "null\n" : "\n";
  }
  return schema;
}

// SQLite keeps the text of a CREATE statement, so even other spacing inside a table's definition
// in a step would make existing stores differ from this.
std::string ExpectedSchema(int version) {
  Database db = Database::Open(":memory:");
  // A version above kStoreVersion stops at the last step and gives the current schema.
  for (int step = 0; step < version && step < kStoreVersion; ++step) db.Execute(kStoreMigrations[step]);
  return SchemaOf(db);
}

std::string CheckIntegrity(Database& db) {
  if (db.QueryInteger("PRAGMA user_version") > kStoreVersion) return "ok";
  // The check can return many rows, one for each problem; QueryText takes the first, which is "ok"
  // when nothing was found.
  return db.QueryText("PRAGMA integrity_check");
}
