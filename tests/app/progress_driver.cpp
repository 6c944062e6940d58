// The program as main() builds it, with the real store path, scripted dialogs and a
// learner played by this driver; for the tests that start it as a process of its own,
// and for the progress window's screenshot.
//   progress_driver answer N   keeps progress and answers N questions (0: without end),
//                              printing "answered K" once each verdict is shown and
//                              "dialog: ..." for any box but the end of an exercise
//   progress_driver whole      progress unticked: a whole exercise and every window
//   progress_driver remove     removes the progress, answering "Jo", and prints the
//                              dialogs shown but the question
//   progress_driver month      a month of exercises on a fake clock, then the progress
//                              window, open until the program is ended
// The lexicon is verbes.txt in the working directory.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "app/application_windows.h"
#include "app/store_location.h"
#include "engine/display_infinitive.h"
#include "exercise/question.h"
#include "lexicon/verb_list.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_helpers.h"
#include "ui/application_identity.h"
#include "ui/conj2.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/progress_window.h"
#include "ui/verbes2.h"

namespace {

const std::string kEndMessage = "Lëtzebuergesch Verben | Enn vum Exercice... | information";

class Learner {
 public:
  Learner(ApplicationWindows& windows, ScriptedDialogs& dialogs)
      : windows_(windows), dialogs_(dialogs), verbs_(ParseVerbList(ReadLexiconFile("verbes.txt"))) {}

  template <typename T>
  T* Find(const char* name) const {
    return FindIn<T>(&windows_.fVerbes(), name);
  }
  void Choose(const char* item) const { Find<QAction>(item)->trigger(); }
  QString Text(const char* edit) const { return Find<QLineEdit>(edit)->text(); }
  void Press() const { QTest::mouseClick(Find<QPushButton>("btQuestion"), Qt::LeftButton); }

  // Until the hidden windows are there, and with them a store there was resumed.
  bool WaitForTheStart() const {
    return QTest::qWaitFor([this] { return windows_.fConj() && windows_.fHelp() && windows_.fMistakes(); }, 10000);
  }

  void KeepProgress() const {
    if (!Find<QAction>("mSettingsProgress")->isChecked()) Choose("mSettingsProgress");
  }

  // The form the question on screen asks, as the exercise builds it.
  std::string Expected() const {
    const std::string shown = Text("edVerb").toStdString();
    const std::string german = Text("edVerbGe").toStdString();
    const std::string description = Text("edConj").toStdString();
    Question q;
    for (const TVerb0& verb : verbs_)
      if (DisplayInfinitive(verb.Infinitive, verb.Kind) == shown && verb.German == german) q.Verb = verb;
    const std::size_t open = description.find(" (");
    q.Tense = description.substr(0, open);
    if (open != std::string::npos) {
      // "3. Pers. singulier, f"
      q.Person = description[open + 2] - '0';
      const std::size_t number = open + 2 + std::string("1. Pers. ").size();
      const std::size_t comma = description.find(',', number);
      q.Number = description.substr(number, (comma == std::string::npos ? description.size() - 1 : comma) - number);
      if (comma != std::string::npos) q.Gender = description.substr(comma + 2, 1);
    }
    QuestionSettings every;
    every.AskParticiple = true;
    const std::optional<Question> asked = AskAgain(q, every);
    return asked ? asked->ExpectedAnswer : "?";
  }

  // Types the answer to the question asked and presses the button.
  void AnswerOne(const std::string& typed) const {
    Find<QLineEdit>("edAnswer")->setText(QString::fromStdString(typed));
    Press();
  }

  // Every box shown since the last look but the end of an exercise, which starts a new one.
  std::vector<std::string> OtherDialogs() const {
    std::vector<std::string> others;
    for (const std::string& shown : dialogs_.TakeShown()) {
      if (shown == kEndMessage) Choose("mExerciseNew");
      else others.push_back(shown);
    }
    return others;
  }

 private:
  ApplicationWindows& windows_;
  ScriptedDialogs& dialogs_;
  TVerbs0 verbs_;
};

std::string WithMistake(const std::string& form, std::mt19937& random) {
  std::string typed = form;
  switch (random() % 4) {
    case 0:  // the participle cut short
      typed.pop_back();
      break;
    case 1:
      if (const std::size_t at = typed.find(" hu "); at != std::string::npos) typed.replace(at, 4, " hunn ");
      else typed += "n";
      break;
    case 2:
      if (typed[0] >= 'a' && typed[0] <= 'z') typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
      else typed.pop_back();
      break;
    default:
      if (const std::size_t at = typed.find("\xC3\xA9"); at != std::string::npos) typed.replace(at, 2, "e");
      else typed.insert(0, "de ");
  }
  return typed;
}

int AnswerInALoop(Learner& learner, int count) {
  learner.KeepProgress();
  for (int answered = 0; count == 0 || answered < count;) {
    learner.Press();
    learner.AnswerOne(answered % 3 == 0 ? "x" : learner.Expected());
    std::printf("answered %d\n", ++answered);
    for (const std::string& other : learner.OtherDialogs()) std::printf("dialog: %s\n", other.c_str());
    std::fflush(stdout);
  }
  return 0;
}

int WholeExercise(Learner& learner, const ApplicationWindows& windows, ScriptedDialogs& dialogs) {
  for (int question = 0; question < 20; ++question) {
    learner.Press();
    learner.AnswerOne(question % 2 ? "x" : learner.Expected());
  }
  learner.Choose("mExerciseMistakes");
  learner.Choose("mExerciseRepeat");
  learner.Press();
  learner.AnswerOne(learner.Expected());
  learner.Choose("mHelpHelp");
  learner.Choose("mHelpAbout");
  dialogs.Answer("bemierken");
  learner.Choose("mExerciseConj");
  dialogs.Answer("7");
  learner.Choose("mSettingsQuestions");
  for (const char* item : {"mSettingsTensesPP", "mSettingsP100", "mSettingsExplain", "mSettingsEnglish"})
    learner.Choose(item);
  learner.Choose("mExerciseNew");
  QTest::qWait(200);
  const bool shown = windows.fConj()->isVisible() && windows.fHelp()->isVisible() && windows.fMistakes()->isVisible();
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  return shown ? 0 : 1;
}

int RemoveProgress(Learner& learner, ScriptedDialogs& dialogs) {
  dialogs.AnswerQuestion(true);
  learner.Choose("mSettingsProgressRemove");
  for (const std::string& shown : dialogs.TakeShown())
    if (shown.rfind("question: ", 0) != 0) std::printf("dialog: %s\n", shown.c_str());
  return 0;
}

// A month ending on 2024-03-30: a rest day a week, more answers and fewer mistakes as it
// goes, the due exercise once there is something due.
int Month(Learner& learner, ScriptedDialogs& dialogs, FakeClock& clock) {
  constexpr std::int64_t kDay = 86400000;
  const std::int64_t firstEvening = 1709316000000;  // 2024-03-01 18:00 UTC
  std::mt19937 random(20240301);
  learner.KeepProgress();
  learner.Choose("mSettingsTensesPP");
  for (int day = 0; day < 30; ++day) {
    if (day % 7 == 4) continue;
    clock.Set(firstEvening + day * kDay);
    const int questions = 8 + static_cast<int>((day * 7) % 13);
    dialogs.Answer(std::to_string(questions));
    learner.Choose("mSettingsQuestions");
    learner.Choose(day < 3 ? "mExerciseNew" : "mExerciseDue");
    const double right = 0.55 + 0.35 * day / 29.0;
    for (int question = 0; question < questions; ++question) {
      learner.Press();
      const std::string form = learner.Expected();
      learner.AnswerOne(std::uniform_real_distribution<>(0, 1)(random) < right ? form : WithMistake(form, random));
      clock.Advance(40000);
    }
    learner.OtherDialogs();
  }
  learner.Choose("mExerciseProgress");
  std::printf("ready\n");
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetApplicationIdentity();
  const std::string mode = argc > 1 ? argv[1] : "";
  ScriptedDialogs dialogs;
  SeededRandom random;
  SystemClock systemClock;
  FakeClock fakeClock;
  const Clock& clock = mode == "month" ? static_cast<const Clock&>(fakeClock) : systemClock;
  ApplicationWindows windows(dialogs, random, clock, QCoreApplication::applicationDirPath().toStdString(),
                             ProgressStorePath());
  windows.fVerbes().show();
  Learner learner(windows, dialogs);
  if (!learner.WaitForTheStart()) {
    std::fprintf(stderr, "progress_driver: the windows were not built\n");
    return 2;
  }
  if (mode == "answer" && argc == 3) return AnswerInALoop(learner, std::stoi(argv[2]));
  if (mode == "whole") return WholeExercise(learner, windows, dialogs);
  if (mode == "remove") return RemoveProgress(learner, dialogs);
  if (mode == "month") return Month(learner, dialogs, fakeClock);
  std::fprintf(stderr, "usage: progress_driver answer N | whole | remove | month\n");
  return 2;
}
