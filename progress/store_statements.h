#pragma once
// The store's statements, prepared once when it opens and kept while it is open. A kept
// statement is reset after each use (ResetOnExit): one left stepping would hold its
// read transaction open.

#include "progress/sqlite_database.h"

struct StoreStatements {
  explicit StoreStatements(Database& db);

  // The item columns of ReadItem: infinitive, tense, person, then the card's.
  Statement SelectItem, SelectItems, SelectDueItems;
  Statement InsertAnswer, UpsertItem;
  Statement RecentMistakes;
  Statement SelectSettings, UpsertSetting;
  // What the progress window counts.
  Statement AnswersBetween, DueBefore, MostWrong;
};
