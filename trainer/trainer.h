#pragma once
// The one object under every view of the drill: it owns the exercise's session and the
// learner's progress, takes each act of the learner and answers with one update: what
// the quiz window shows, the messages for the learner, and what changed in the progress.
//
// What would hold the view (opening and checking the store, the due plan, the progress
// figures) runs through the runner handed in. While it runs, and at start until a
// store that is there has been resumed, the learner's acts wait, each with what it was
// given, and run in order once the store is free again: so the remembered settings shape
// the exercise before its first question is asked, and the store is only ever used by
// one thread at a time. The update of an act that waited, or of work that ran in the
// background, comes through the listener given to OnLaterUpdate.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "exercise/clock.h"
#include "exercise/exercise_record.h"
#include "exercise/exercise_settings.h"
#include "exercise/quiz_session.h"
#include "exercise/uniform_random.h"
#include "lexicon/second_list.h"
#include "lexicon/verb_lexicon.h"
#include "lookup/verb_lookup.h"
#include "progress/learner_progress.h"
#include "progress/progress_store.h"
#include "trainer/background_runner.h"

// What the items that need a store show.
struct ProgressState {
  bool Kept = false;       // "Fortschrëtt späicheren" ticked; the due exercise and the progress window can be chosen
  bool CanRemove = false;  // kept, or a store on disk to remove

  bool operator==(const ProgressState& other) const { return Kept == other.Kept && CanRemove == other.CanRemove; }
};

// An input box; its answer goes back to the act that asked.
struct InputRequest {
  std::string Caption;
  std::string Prompt;
  std::string Default;  // what it returns when cancelled
};

// A question with the buttons "Jo" and "Neen".
struct YesNoQuestion {
  std::string Caption;
  std::string Text;
};

// What one act changes; what it does not name stays as it is.
struct TrainerUpdate {
  QuizUpdate Quiz;  // the quiz window; its Messages are every message for the learner, in order
  std::optional<ExerciseSettings> Settings;  // the check marks of "Astellungen", anew
  std::optional<ProgressState> Progress;
  bool ProgressChanged = false;  // what the progress window shows is out of date
  // The progress window's figures; with ShowProgressWindow the learner asked for the
  // window, else they are for one that is open.
  std::optional<ProgressSummary> Summary;
  bool ShowProgressWindow = false;
  std::optional<InputRequest> AskQuestionSetting;  // its answer goes to TakeQuestionSetting
  std::optional<VerbLookup> Lookup;                // for the conjugation window
};

class Trainer final : private AnswerJournal {
 public:
  // The lexicon is lent for the life of the trainer; the learner's progress is kept at
  // storePath (empty when the system gives no folder for it) only once they tick it.
  Trainer(const VerbLexicon& lexicon, UniformRandom& random, const Clock& clock, std::string storePath,
          BackgroundRunner& background);
  Trainer(const Trainer&) = delete;
  Trainer& operator=(const Trainer&) = delete;

  // The second list of "Méi Verben", lent for the life of the trainer, once the first
  // has been read. Ticked, the setting reads it if that has not been done, tells once
  // what is wrong with it, and asks and looks up the joined lists, or the first alone
  // when the second cannot be read; without a second list the first is asked either way.
  void UseSecondList(SecondList& list) { secondList_ = &list; }

  // Where the updates go that do not answer an act at once. The listener must not throw.
  void OnLaterUpdate(std::function<void(const TrainerUpdate&)> listener) { listener_ = std::move(listener); }

  // Once the lexicon has been read: a new exercise of 20 questions, the generator seeded.
  // Not called when reading failed.
  TrainerUpdate Start(std::uint32_t seed);
  // Whether a store is there to resume at start, or something in its place to tell;
  // until ResumeProgress() has done it, the learner's acts wait.
  bool ResumeDue() const { return resumeDue_; }
  // Opens a store that is there and, when its tick is on, keeps it and takes its settings.
  TrainerUpdate ResumeProgress();

  // The button: asks the next question or judges the answer typed.
  TrainerUpdate Press(const std::string& typed);
  // Enter in the answer: the button's act when "Mat Enter äntweren" is ticked.
  TrainerUpdate EnterInAnswer(const std::string& typed);
  // Enter in the answer of a view where Enter always answers (the page): the button's
  // act, but an Enter in an answer of nothing judges nothing.
  TrainerUpdate SubmitAnswer(const std::string& typed);
  TrainerUpdate NewExercise();
  TrainerUpdate RepeatMistakes();
  // While progress is kept: an exercise of the forms that are due; when none is, the
  // learner is told that its questions are all new.
  TrainerUpdate DueExercise();
  // The input box for the number of questions.
  TrainerUpdate ChooseQuestionSetting();
  // Its answer. Throws std::invalid_argument ("\"x\" is an invalid integer") for text that
  // is no number, before anything changes.
  TrainerUpdate TakeQuestionSetting(const std::string& typed);
  // The check mark of the setting of that store key (the settings' table), as the
  // learner set it.
  TrainerUpdate ChangeSetting(const std::string& key, bool ticked);
  // "Fortschrëtt späicheren" ticked or unticked.
  TrainerUpdate KeepProgress(bool ticked);
  // The tooltips of "Fortschrëtt späicheren" and "Fortschrëtt läschen", which name the store.
  std::string KeepProgressToolTip() const;
  std::string RemoveProgressToolTip() const;
  // What "Fortschrëtt läschen" asks first; RemoveProgress() after "Jo".
  YesNoQuestion RemoveProgressQuestion() const;
  TrainerUpdate RemoveProgress();
  // The progress window's figures, for the learner who asked for the window.
  TrainerUpdate OpenProgress();
  // The figures again, for a progress window that is open; while an earlier refresh
  // still waits, that one will do.
  TrainerUpdate RefreshProgress();
  // The conjugation lookup of the verb typed into its input box.
  TrainerUpdate LookUp(const std::string& typed);

  const std::string& StorePath() const { return progress_.Path(); }
  const ExerciseSettings& Settings() const { return session_.Settings(); }
  ProgressState Progress() const;
  const ExerciseRecord& Record() const { return session_.Record(); }
  bool CanRepeat() const { return session_.CanRepeat(); }

 private:
  void Keep(const JudgedAnswer& answer) override;
  // Runs act now, or queues it while the store is busy or not yet resumed.
  TrainerUpdate WhenFree(std::function<TrainerUpdate()> act);
  // work off the view's thread, then finish on it; the acts that come meanwhile wait.
  void InBackground(std::function<void()> work, std::function<TrainerUpdate()> finish);
  void RunWaitingActs();
  void Deliver(const TrainerUpdate& update);
  // After an act that used the store: its notice, if any, and the state of the items.
  void NoteProgress(TrainerUpdate& update);
  TrainerUpdate Judge(const std::function<QuizUpdate()>& step);
  TrainerUpdate Summarise(bool showWindow);
  // With "Méi Verben" ticked: the second list read and joined for the session, and what
  // is wrong with it told, once.
  void TakeSecondListIfTicked(TrainerUpdate& update);

  UniformRandom& random_;
  BackgroundRunner& background_;
  LearnerProgress progress_;
  QuizSession session_;
  SecondList* secondList_ = nullptr;
  std::function<void(const TrainerUpdate&)> listener_;

  bool resumeDue_ = false;
  bool working_ = false;     // background work holds the store
  bool delivering_ = false;  // an update is being shown: acts made meanwhile come after it
  bool refreshWaiting_ = false;
  bool answerKept_ = false;  // by the step that runs now
  std::deque<std::function<TrainerUpdate()>> waiting_;
};
