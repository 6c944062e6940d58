// What the page's JavaScript calls: one call per act of the learner, answered with the
// trainer's updates as plain objects; no rule is made here.

#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exercise/clock.h"
#include "exercise/uniform_random.h"
#include "help/help_text.h"
#include "lexicon/second_list.h"
#include "lexicon/verb_lexicon.h"
#include "trainer/background_runner.h"
#include "trainer/trainer.h"
#include "web/page_objects.h"
#include "web/store_copy.h"

namespace {

using emscripten::val;

// The caption of the boxes the desktop shows for an error its handlers did not expect.
constexpr const char* kProgramName = "Quirbel2";

// The trainer of the page: the lexicon read from the module's file system, the second
// list beside it, the learner's store at storePath (empty for none: another page keeps
// it, or the browser keeps nothing), the work of the store done at once, there being no
// thread.
class PageTrainer {
 public:
  PageTrainer(const std::string& lexiconPath, const std::string& storePath)
      : lexicon_(Read(lexiconPath)),
        secondList_(lexicon_, lexiconPath),
        trainer_(lexicon_, random_, clock_, storePath, runner_) {
    trainer_.OnLaterUpdate([this](const TrainerUpdate& update) { later_.push_back(update); });
    if (read_) trainer_.UseSecondList(secondList_);
  }

  // Once the second list's files are in the file system: read it, as the desktop does
  // after its first frame; what is wrong with it is told once "Méi Verben" is ticked.
  void LoadSecondList() { secondList_.Load(); }

  // What the learner is told about the lexicon, in order; read() is false when it could
  // not be read, and the exercise never starts.
  val Problems() const { return TextArray(problems_); }
  bool LexiconRead() const { return read_; }
  int VerbCount() const { return static_cast<int>(lexicon_.Verbs.size()); }

  val Start(std::uint32_t seed) { return Updates(trainer_.Start(seed)); }
  bool ResumeDue() const { return trainer_.ResumeDue(); }
  val Resume() { return Updates(trainer_.ResumeProgress()); }
  val Press(const std::string& typed) { return Updates(trainer_.Press(typed)); }
  val Submit(const std::string& typed) { return Updates(trainer_.SubmitAnswer(typed)); }
  val NewExercise() { return Updates(trainer_.NewExercise()); }
  val RepeatMistakes() { return Updates(trainer_.RepeatMistakes()); }
  val DueExercise() { return Updates(trainer_.DueExercise()); }
  val ChooseQuestionSetting() { return Updates(trainer_.ChooseQuestionSetting()); }
  // Text that is no number is told as the desktop tells it, and nothing changes.
  val TakeQuestionSetting(const std::string& typed) {
    try {
      return Updates(trainer_.TakeQuestionSetting(typed));
    } catch (const std::invalid_argument& error) {
      TrainerUpdate update;
      update.Quiz.Messages.push_back({kProgramName, error.what(), QuizMessageKind::Error});
      return Updates(update);
    }
  }
  val ChangeSetting(const std::string& key, bool ticked) { return Updates(trainer_.ChangeSetting(key, ticked)); }
  val KeepProgress(bool ticked) { return Updates(trainer_.KeepProgress(ticked)); }
  val RemoveProgressQuestion() const {
    const YesNoQuestion question = trainer_.RemoveProgressQuestion();
    val object = val::object();
    object.set("caption", question.Caption);
    object.set("text", question.Text);
    return object;
  }
  val RemoveProgress() { return Updates(trainer_.RemoveProgress()); }
  val OpenProgress() { return Updates(trainer_.OpenProgress()); }
  val RefreshProgress() { return Updates(trainer_.RefreshProgress()); }
  val LookUp(const std::string& typed) { return Updates(trainer_.LookUp(typed)); }

  val Settings() const { return SettingsObject(trainer_.Settings()); }
  val Progress() const { return ProgressStateObject(trainer_.Progress()); }
  val Record() const { return RecordObject(trainer_.Record()); }
  bool CanRepeat() const { return trainer_.CanRepeat(); }
  std::string KeepProgressToolTip() const { return trainer_.KeepProgressToolTip(); }
  std::string RemoveProgressToolTip() const { return trainer_.RemoveProgressToolTip(); }

 private:
  VerbLexicon Read(const std::string& path) {
    try {
      VerbLexicon lexicon = LoadVerbLexicon(path, [this](const std::string& text) { problems_.push_back(text); });
      read_ = true;
      return lexicon;
    } catch (const std::exception& error) {
      problems_.push_back(error.what());
      return {};
    }
  }

  // The updates that came through the listener while the act ran, then its own.
  val Updates(const TrainerUpdate& returned) {
    val updates = val::array();
    std::vector<TrainerUpdate> later = std::exchange(later_, {});
    for (const TrainerUpdate& update : later)
      updates.call<void>("push", UpdateObject(update, {&lexicon_.Verbs, &secondList_.Second().Verbs}));
    updates.call<void>("push", UpdateObject(returned, {&lexicon_.Verbs, &secondList_.Second().Verbs}));
    return updates;
  }

  std::vector<std::string> problems_;
  bool read_ = false;
  VerbLexicon lexicon_;
  SecondList secondList_;
  SeededRandom random_;
  SystemClock clock_;
  InlineRunner runner_;
  Trainer trainer_;
  std::vector<TrainerUpdate> later_;
};

val HelpText() { return TextArray(HelpLines()); }
val PageHelpText() { return TextArray(PageHelpLines()); }

// null for a store the page can take or give, else the reason for the learner.
val CheckStore(const std::string& path) {
  const std::optional<std::string> problem = CheckStoreCopy(path);
  return problem ? val(*problem) : val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(quirbel2) {
  emscripten::class_<PageTrainer>("Trainer")
      .constructor<std::string, std::string>()
      .function("problems", &PageTrainer::Problems)
      .function("lexiconRead", &PageTrainer::LexiconRead)
      .function("verbCount", &PageTrainer::VerbCount)
      .function("loadSecondList", &PageTrainer::LoadSecondList)
      .function("start", &PageTrainer::Start)
      .function("resumeDue", &PageTrainer::ResumeDue)
      .function("resume", &PageTrainer::Resume)
      .function("press", &PageTrainer::Press)
      .function("submit", &PageTrainer::Submit)
      .function("newExercise", &PageTrainer::NewExercise)
      .function("repeatMistakes", &PageTrainer::RepeatMistakes)
      .function("dueExercise", &PageTrainer::DueExercise)
      .function("chooseQuestionSetting", &PageTrainer::ChooseQuestionSetting)
      .function("takeQuestionSetting", &PageTrainer::TakeQuestionSetting)
      .function("changeSetting", &PageTrainer::ChangeSetting)
      .function("keepProgress", &PageTrainer::KeepProgress)
      .function("removeProgressQuestion", &PageTrainer::RemoveProgressQuestion)
      .function("removeProgress", &PageTrainer::RemoveProgress)
      .function("openProgress", &PageTrainer::OpenProgress)
      .function("refreshProgress", &PageTrainer::RefreshProgress)
      .function("lookUp", &PageTrainer::LookUp)
      .function("settings", &PageTrainer::Settings)
      .function("progress", &PageTrainer::Progress)
      .function("record", &PageTrainer::Record)
      .function("canRepeat", &PageTrainer::CanRepeat)
      .function("keepProgressToolTip", &PageTrainer::KeepProgressToolTip)
      .function("removeProgressToolTip", &PageTrainer::RemoveProgressToolTip);
  emscripten::function("settingRows", &SettingRowsObject);
  emscripten::function("helpLines", &HelpText);
  emscripten::function("pageHelpLines", &PageHelpText);
  emscripten::function("checkStore", &CheckStore);
}
