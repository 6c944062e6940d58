/*
 * Judges a file in two stages, a raw header comparison and then a trial opening by the store, and
 * turns the outcome into nothing or a sentence for the learner.
 */
#include "store_copy.h"

#include <array>
#include <cstring>
#include <fstream>

#include "exercise/clock.h"
#include "progress/progress_store.h"

namespace {

// The first 16 bytes of every SQLite database.
constexpr char kSqliteHeader[] = "SQLite format 3";

bool StartsLikeSqlite(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // sizeof counts the terminating zero, so 15 characters make the 16 bytes compared; a missing,
  // empty or shorter file fails the read and yields false.
  std::array<char, sizeof kSqliteHeader> head{};
  return file.read(head.data(), head.size()) && std::memcmp(head.data(), kSqliteHeader, head.size()) == 0;
}

}  // namespace

std::optional<std::string> CheckStoreCopy(const std::string& path) {
  const std::string notAStore = "An dëser Datei ass kee Fortschrëtt vu Quirbel2 gespäichert.";
  if (!StartsLikeSqlite(path)) return notAStore;
  SystemClock clock;
  ProgressStore store(clock);
  const StoreOpening opening = store.Open(path);
  store.Close();
  switch (opening.Notice) {
    case StoreNotice::None:
      return std::nullopt;
    case StoreNotice::NewerMovedAside:
      return "Dës Datei ass vun enger méi neier Versioun vu Quirbel2.";
    case StoreNotice::BrokenMovedAside:
      return notAStore;
    // Leaves the switch for the general message below, which also answers any notice without a
    // case here.
    case StoreNotice::Unavailable:
      break;
  }
  return "Dës Datei konnt net opgemaach ginn.";
}
