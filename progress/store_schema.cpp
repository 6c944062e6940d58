#include "store_schema.h"

#include <string>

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
};

const int kStoreVersion = static_cast<int>(sizeof kStoreMigrations / sizeof kStoreMigrations[0]);

void MigrateStore(Database& db, int fromVersion) {
  for (int version = fromVersion; version < kStoreVersion; ++version) db.Execute(kStoreMigrations[version]);
  db.Execute(("PRAGMA user_version = " + std::to_string(kStoreVersion)).c_str());
}

std::string SchemaOf(Database& db) {
  Statement statement = db.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name");
  std::string schema;
  while (statement.Step()) {
    for (int column = 0; column < 4; ++column) schema += statement.Text(column) + '\x1f';
    schema += statement.IsNull(3) ? "null\n" : "\n";
  }
  return schema;
}

std::string ExpectedSchema(int version) {
  Database db = Database::Open(":memory:");
  for (int step = 0; step < version && step < kStoreVersion; ++step) db.Execute(kStoreMigrations[step]);
  return SchemaOf(db);
}
