/*
 * Turns the learner's acts into calls on the quiz session and the progress store, and gathers what
 * changed into one update. Most acts pass through WhenFree, which runs them at once or queues them
 * while the store is busy. Slow work goes through InBackground: the work fills a shared result,
 * and its finish step reads that on the view's thread, builds the update and hands it to the
 * listener. The queue is then drained in order. Answers the session judges come back through Keep
 * while a step is still running.
 */
#include "trainer.h"

#include <memory>
#include <utility>

#include "exercise/question_setting.h"
#include "exercise/setting_table.h"

namespace {

const QuizMessage kNothingDue{"Fälleg Froen", "Et ass näischt fälleg: den Exercice huet nëmmen nei Froen.",
                              QuizMessageKind::Information};
const char* const kMoreVerbsCaption = "Méi Verben";

}  // namespace

// resumeDue_ is worked out from progress_, which is declared earlier in the class and so is
// already built. When it starts out true, acts queue until ResumeProgress has run.
Trainer::Trainer(const VerbLexicon& lexicon, UniformRandom& random, const Clock& clock, std::string storePath,
                 BackgroundRunner& background)
    : random_(random),
      background_(background),
      progress_(std::move(storePath), clock),
      session_(random, lexicon),
      resumeDue_(progress_.HasStore() || progress_.StoreOutOfSight()) {
  session_.KeepAnswersIn(this);
}

ProgressState Trainer::Progress() const {
  const bool kept = progress_.IsKept();
  return {kept, kept || progress_.HasStore()};
}

// Called by the session in the middle of a step; the flag tells Judge, once the step returns, that
// the progress figures are out of date.
void Trainer::Keep(const JudgedAnswer& answer) {
  if (!progress_.IsKept()) return;
  progress_.Keep(answer);
  answerKept_ = true;
}

TrainerUpdate Trainer::WhenFree(std::function<TrainerUpdate()> act) {
  // The test for a non-empty queue keeps the order: a new act must not overtake those that wait.
  // The empty update returned here is only a placeholder, as the real one goes to the listener.
  if (resumeDue_ || working_ || delivering_ || !waiting_.empty()) {
    waiting_.push_back(std::move(act));
    return {};
  }
  return act();
}

void Trainer::InBackground(std::function<void()> work, std::function<TrainerUpdate()> finish) {
  // Set before Run, because an inline runner calls the done step before Run returns; set
  // afterwards, the flag would stay true and hold back every later act.
  working_ = true;
  background_.Run(std::move(work), [this, finish = std::move(finish)] {
    working_ = false;
    Deliver(finish());
    RunWaitingActs();
  });
}

void Trainer::RunWaitingActs() {
  // An act that starts background work leaves the rest waiting for it.
  while (!working_ && !delivering_ && !waiting_.empty()) {
    // Moved out and popped before it runs, since an act with an inline runner can re-enter this
    // loop and would otherwise find itself at the front again.
    std::function<TrainerUpdate()> act = std::move(waiting_.front());
    waiting_.pop_front();
    Deliver(act());
  }
}

void Trainer::Deliver(const TrainerUpdate& update) {
  if (!listener_) return;
  delivering_ = true;
  // Resets the flag on every way out. Acts the listener makes meanwhile are queued, and the
  // callers' RunWaitingActs picks them up afterwards.
  struct Done {
    bool& delivering;
    ~Done() { delivering = false; }
  } done{delivering_};
  listener_(update);
}

// Call it after the session has taken its settings, because the tick is read from there. Without a
// joined lexicon the session keeps the one it has.
void Trainer::TakeSecondListIfTicked(TrainerUpdate& update) {
  if (!secondList_ || !session_.Settings().MoreVerbs) return;
  secondList_->Load();
  if (const VerbLexicon* joined = secondList_->Joined()) session_.UseJoinedLexicon(*joined);
  for (std::string& problem : secondList_->TakeProblems())
    update.Quiz.Messages.push_back(QuizMessage{kMoreVerbsCaption, std::move(problem), QuizMessageKind::Error});
}

void Trainer::NoteProgress(TrainerUpdate& update) {
  if (std::optional<QuizMessage> notice = progress_.TakeNotice()) update.Quiz.Messages.push_back(std::move(*notice));
  update.Progress = Progress();
}

TrainerUpdate Trainer::Start(std::uint32_t seed) {
  TrainerUpdate update;
  update.Quiz = session_.Start(seed);
  return update;
}

TrainerUpdate Trainer::ResumeProgress() {
  if (!resumeDue_) return {};
  // Cleared just before InBackground sets working_, so acts go on waiting without a gap, and a
  // second call does nothing.
  resumeDue_ = false;
  auto remembered = std::make_shared<std::optional<ExerciseSettings>>();
  // The settings are copied on the view's thread, so the work does not read the session. An empty
  // result leaves quiz and settings as they are.
  InBackground([this, remembered, current = session_.Settings()] { *remembered = progress_.Resume(current); },
               [this, remembered] {
                 TrainerUpdate update;
                 if (*remembered) {
                   update.Quiz = session_.Resume(**remembered);
                   update.Settings = session_.Settings();
                   TakeSecondListIfTicked(update);
                 }
                 NoteProgress(update);
                 update.ProgressChanged = true;
                 return update;
               });
  return {};
}

// The step may call Keep, so the flag is cleared before it and read after it.
TrainerUpdate Trainer::Judge(const std::function<QuizUpdate()>& step) {
  answerKept_ = false;
  TrainerUpdate update;
  update.Quiz = step();
  // The store's failure is told after the verdict, which the learner has seen judged.
  NoteProgress(update);
  update.ProgressChanged = std::exchange(answerKept_, false);
  return update;
}

TrainerUpdate Trainer::Press(const std::string& typed) {
  // typed is copied into the act, which may run long after the caller's string is gone.
  return WhenFree([this, typed] { return Judge([&] { return session_.Press(typed); }); });
}

TrainerUpdate Trainer::EnterInAnswer(const std::string& typed) {
  return WhenFree([this, typed] { return Judge([&] { return session_.EnterInAnswer(typed); }); });
}

TrainerUpdate Trainer::SubmitAnswer(const std::string& typed) {
  return WhenFree([this, typed] { return Judge([&] { return session_.Submit(typed); }); });
}

TrainerUpdate Trainer::NewExercise() {
  return WhenFree([this] {
    TrainerUpdate update;
    update.Quiz = session_.NewExercise();
    return update;
  });
}

TrainerUpdate Trainer::RepeatMistakes() {
  return WhenFree([this] {
    TrainerUpdate update;
    update.Quiz = session_.RepeatMistakes();
    return update;
  });
}

TrainerUpdate Trainer::DueExercise() {
  return WhenFree([this] {
    auto plan = std::make_shared<DuePlan>();
    // The lexicon is only referred to, not copied: acts that could switch the session to the
    // joined lists wait until the plan is done.
    InBackground([this, plan, settings = session_.Settings(),
                  &verbs = session_.Lexicon().Verbs] { *plan = progress_.PlanDueExercise(verbs, settings, random_); },
                 [this, plan] {
                   TrainerUpdate update;
                   // Tested after the planning: if progress is not kept by then, the current
                   // exercise stays and only the notice and the state go out.
                   if (progress_.IsKept()) {
                     // A plan of 20 questions with Due at 0 brings the message; an empty plan does
                     // not.
                     const bool onlyNew = !plan->Questions.empty() && plan->Due == 0;
                     update.Quiz = session_.StartPlanned(std::move(plan->Questions));
                     // Said before the first question, so that the learner knows what is asked.
                     if (onlyNew) update.Quiz.Messages.push_back(kNothingDue);
                   }
                   NoteProgress(update);
                   return update;
                 });
    return TrainerUpdate();
  });
}

TrainerUpdate Trainer::ChooseQuestionSetting() {
  return WhenFree([this] {
    TrainerUpdate update;
    update.AskQuestionSetting =
        InputRequest{"Lëtzeburgesch Verben", "Zuel vun de Foen", session_.QuestionSettingText()};
    return update;
  });
}

TrainerUpdate Trainer::TakeQuestionSetting(const std::string& typed) {
  QuestionSettingFromInput(typed);  // refuses text that is no number now, whenever the rest runs
  return WhenFree([this, typed] {
    session_.TakeQuestionSetting(typed);
    // Remembered after the session took the number, so that the store gets the settings as they
    // now stand.
    progress_.Remember(session_.Settings());
    TrainerUpdate update;
    NoteProgress(update);
    return update;
  });
}

TrainerUpdate Trainer::ChangeSetting(const std::string& key, bool ticked) {
  const SettingRow* row = SettingRowOf(key);
  if (!row) return {};
  return WhenFree([this, row, ticked] {
    // Read when the act runs, not when it was asked for, so that two changes waiting in the queue
    // do not undo each other.
    ExerciseSettings settings = session_.Settings();
    settings.*row->Flag = ticked;
    TrainerUpdate update;
    update.Quiz = session_.ChangeSettings(settings);
    update.Settings = session_.Settings();
    TakeSecondListIfTicked(update);
    progress_.Remember(session_.Settings());
    NoteProgress(update);
    return update;
  });
}

TrainerUpdate Trainer::KeepProgress(bool ticked) {
  return WhenFree([this, ticked] {
    // Unticking is done within the act; only ticking needs the background.
    if (!ticked) {
      progress_.StopKeeping();
      TrainerUpdate update;
      NoteProgress(update);
      update.ProgressChanged = true;
      return update;
    }
    // Opening a store that is there checks all of it.
    InBackground([this, settings = session_.Settings()] { progress_.StartKeeping(settings); },
                 [this] {
                   TrainerUpdate update;
                   NoteProgress(update);
                   update.ProgressChanged = true;
                   return update;
                 });
    return TrainerUpdate();
  });
}

namespace {

// The store's path in brackets, after a blank; nothing without one.
std::string NamedStore(const std::string& path) { return path.empty() ? "" : " (" + path + ")"; }

}  // namespace

std::string Trainer::KeepProgressToolTip() const {
  return "All Äntwerten an d'Astellunge späicheren" + NamedStore(progress_.Path()) +
         ". Si bleiwen do, bis se mat \"Fortschrëtt läschen\" geläscht ginn.";
}

std::string Trainer::RemoveProgressToolTip() const {
  return "All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen" + NamedStore(progress_.Path()) + ".";
}

YesNoQuestion Trainer::RemoveProgressQuestion() const {
  return {"Fortschrëtt läschen", "All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen (" +
                                     progress_.Path() + ")? Da gëtt och net méi gespäichert."};
}

TrainerUpdate Trainer::RemoveProgress() {
  return WhenFree([this] {
    progress_.Remove();
    TrainerUpdate update;
    NoteProgress(update);
    update.ProgressChanged = true;
    return update;
  });
}

// Does not queue itself, so it must be called from an act that WhenFree has let through. The
// figures travel from the work to the finish step in the shared summary.
TrainerUpdate Trainer::Summarise(bool showWindow) {
  auto summary = std::make_shared<ProgressSummary>();
  InBackground([this, summary] { *summary = progress_.Summary(); },
               [this, summary, showWindow] {
                 TrainerUpdate update;
                 update.Summary = std::move(*summary);
                 update.ShowProgressWindow = showWindow;
                 NoteProgress(update);
                 return update;
               });
  return {};
}

TrainerUpdate Trainer::OpenProgress() {
  // Whether progress is kept is asked when the act runs, so an untick queued before it counts.
  return WhenFree([this] { return progress_.IsKept() ? Summarise(true) : TrainerUpdate(); });
}

TrainerUpdate Trainer::RefreshProgress() {
  if (refreshWaiting_) return {};
  refreshWaiting_ = true;
  return WhenFree([this] {
    // Cleared as the act begins, so a refresh asked for while the figures are being computed is
    // queued anew. Three requests during one job thus give one further refresh.
    refreshWaiting_ = false;
    return progress_.IsKept() ? Summarise(false) : TrainerUpdate();
  });
}

// Waits like the other acts, so it sees the lists and the ending setting left by the acts before
// it.
TrainerUpdate Trainer::LookUp(const std::string& typed) {
  return WhenFree([this, typed] {
    TrainerUpdate update;
    update.Lookup = LookUpVerb(typed, session_.Lexicon().Verbs, session_.Settings().NoEnEndings);
    return update;
  });
}
