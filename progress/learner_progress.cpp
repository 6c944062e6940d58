/*
 * Stands between the quiz and the store, and turns the store's failures into one pending notice
 * for the learner. Whether progress is kept is read from the store being open, with no second flag
 * that could disagree. A failure closes the store, so methods call NoteFailure after using it and
 * check IsKept again before relying on what they read. Answers, settings and due plans are passed
 * over while the store is closed.
 */
#include "learner_progress.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "progress/local_days.h"
#include "progress/remembered_settings.h"
#include "progress/store_files.h"

namespace {

constexpr const char* kNoticeCaption = "Fortschrëtt";
constexpr const char* kNewStore = " do, an en neie Fortschrëtt fänkt un.";

}  // namespace

// The clock is held by reference and must outlive this object. The store is opened later, by
// Resume or StartKeeping.
LearnerProgress::LearnerProgress(std::string path, const Clock& clock)
    : path_(std::move(path)), clock_(clock), store_(clock) {}

bool LearnerProgress::HasStore() const {
  // The error_code overload reports trouble without throwing; a path that cannot be examined
  // counts here as no store.
  std::error_code error;
  return !path_.empty() && std::filesystem::exists(path_, error);
}

bool LearnerProgress::StoreOutOfSight() const {
  std::error_code error;
  [[maybe_unused]] const std::filesystem::file_status status = std::filesystem::status(path_, error);
  // A file that is simply missing is the normal first start and is left out; other errors, such as
  // a denied permission, count.
  return !path_.empty() && error && error != std::errc::no_such_file_or_directory;
}

void LearnerProgress::Tell(const std::string& text, QuizMessageKind kind) {
  // The first message stays until it is taken, and later ones are dropped meanwhile, so the
  // learner reads the first trouble and not its consequences.
  if (!notice_) notice_ = QuizMessage{kNoticeCaption, text, kind};
}

std::optional<QuizMessage> LearnerProgress::TakeNotice() { return std::exchange(notice_, std::nullopt); }

void LearnerProgress::NoteFailure() {
  if (const std::optional<std::string> failure = store_.TakeFailure())
    Tell("De Fortschrëtt kann net méi gespäichert ginn (" + *failure + "). Den Exercice geet weider.",
         QuizMessageKind::Error);
}

StoreNotice LearnerProgress::Open() {
  if (path_.empty()) {
    Tell("De Fortschrëtt kann net gespäichert ginn. Den Exercice geet weider.", QuizMessageKind::Error);
    return StoreNotice::Unavailable;
  }
  const StoreOpening opening = store_.Open(path_);
  switch (opening.Notice) {
    case StoreNotice::None:
      break;
    case StoreNotice::BrokenMovedAside:
      Tell("De gespäicherte Fortschrëtt kann net gelies ginn (" + opening.Detail + "). Hie bleift als " +
               opening.MovedTo + kNewStore,
           QuizMessageKind::Error);
      break;
    case StoreNotice::NewerMovedAside:
      Tell("De gespäicherte Fortschrëtt ass vun enger méi neier Versioun vum Programm. Hie bleift als " +
               opening.MovedTo + kNewStore,
           QuizMessageKind::Information);
      break;
    case StoreNotice::Unavailable:
      Tell("De Fortschrëtt kann net gespäichert ginn (" + opening.Detail + "). Den Exercice geet weider.",
           QuizMessageKind::Error);
      break;
  }
  return opening.Notice;
}

std::optional<ExerciseSettings> LearnerProgress::Resume(const ExerciseSettings& current) {
  // An empty file holds nothing to resume, and becomes a store only with the tick.
  if (IsKept() || (!HasStore() && !StoreOutOfSight()) || IsEmptyFile(path_)) return std::nullopt;
  const StoreNotice found = Open();
  if (!IsKept()) return std::nullopt;
  // A store moved aside took the remembered tick with it; the learner had ticked it.
  if (found != StoreNotice::None) {
    // Writes the tick into the new store, or the next start would find it off. Nothing is returned
    // because the current settings are already in use.
    Write(current, true);
    return std::nullopt;
  }
  const RememberedSettings remembered = RememberedFrom(store_.Settings(), current);
  // Reading the settings can itself fail and close the store, so this comes before the remembered
  // tick is trusted.
  NoteFailure();
  if (!IsKept()) return std::nullopt;
  if (!remembered.KeepProgress) {
    store_.Close();
    return std::nullopt;
  }
  return remembered.Settings;
}

bool LearnerProgress::StartKeeping(const ExerciseSettings& settings) {
  if (!IsKept()) Open();
  if (!IsKept()) return false;
  Write(settings, true);
  // Asked again because the write may have failed and closed the store.
  return IsKept();
}

void LearnerProgress::StopKeeping() {
  if (!IsKept()) return;
  // Must come before Close, since the next start reads this value to decide whether to go on
  // keeping progress.
  store_.SetSetting(kKeepProgressKey, "0");
  NoteFailure();
  store_.Close();
}

void LearnerProgress::Remember(const ExerciseSettings& settings) {
  if (IsKept()) Write(settings, true);
}

void LearnerProgress::Write(const ExerciseSettings& settings, bool keepProgress) {
  store_.SetSettings(SettingsToRemember(settings, keepProgress));
  NoteFailure();
}

void LearnerProgress::Keep(const JudgedAnswer& answer) {
  if (!IsKept()) return;
  store_.Record(answer);
  NoteFailure();
}

bool LearnerProgress::Remove() {
  // Closed before its file is deleted, and before the path is checked, so keeping ends even when
  // the deletion fails.
  store_.Close();
  if (path_.empty()) return true;
  std::string error;
  if (RemoveStore(path_, error)) return true;
  Tell("De Fortschrëtt kann net geläscht ginn (" + error + ").", QuizMessageKind::Error);
  return false;
}

DuePlan LearnerProgress::PlanDueExercise(const TVerbs0& verbs, const ExerciseSettings& settings,
                                         UniformRandom& random) {
  if (!IsKept()) return {};
  // Read once, so that the query and the plan agree on the day: two readings on either side of
  // 4:00 would give different day ends.
  const std::int64_t now = clock_.NowMilliseconds();
  const std::vector<StoredItem> items = store_.ItemsDueBefore(LearnerDayEnd(now));
  const std::optional<MistakeKind> trained = store_.MostFrequentMistake(kRecentAnswers);
  NoteFailure();
  // A failed read may have left the items or the mistake incomplete, so no plan is made from them.
  if (!IsKept()) return {};
  // The leading :: reaches the free function; without it the name would find this method. The
  // smaller of the set number and the cap becomes the length.
  return ::PlanDueExercise(items, verbs, settings.ForQuestions(),
                           std::min(settings.QuestionSetting, kLongestDueExercise), now, trained, random);
}

ProgressSummary LearnerProgress::Summary() {
  ProgressSummary summary = store_.Summary();
  NoteFailure();
  return summary;
}
