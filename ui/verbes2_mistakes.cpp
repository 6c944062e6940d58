// The quiz window's record of the mistakes: their kinds in the verdict, the review
// window and the exercise that repeats them.

#include <QAction>
#include <QLineEdit>

#include "exercise/marking.h"
#include "exercise/mistake_labels.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"
#include "ui/verbes2_texts.h"

JudgedAnswer TfVerbes::RecordAnswer(const std::string& typed) {
  NeedWindows();
  const JudgedAnswer answer = JudgeAnswer(QuestionNumber, CurrentQuestion, typed);
  record_.Add(answer);
  mistakes_->ShowRecord(record_);
  mExerciseRepeat->setEnabled(!record_.Mistakes().empty());
  edEval->setToolTip(QString::fromStdString(JoinedLabels(answer.Mistake)));
  return answer;
}

std::string TfVerbes::VerdictOf(const JudgedAnswer& answer) const {
  const std::string verdict = VerdictText(answer.Right, ExpectedAnswer);
  return !answer.Right && mSettingsExplain->isChecked() ? ExplainedVerdict(verdict, answer.Mistake) : verdict;
}

void TfVerbes::ForgetAnswers() {
  record_.Clear();
  repetition_.Clear();
  if (mistakes_) mistakes_->ShowRecord(record_);  // the creation handler resets before the window exists
  mExerciseRepeat->setEnabled(false);
  edEval->setToolTip(QString());
}

void TfVerbes::mExerciseMistakesClick() {
  NeedWindows();
  mistakes_->ShowInFront();
}

// Like "Neien Exercice", at any moment: a pending question is dropped uncounted.
void TfVerbes::mExerciseRepeatClick() {
  const QuestionSettings settings = CurrentQuestionSettings();
  if (const auto reason = WhyNoQuestion(Verbs, settings)) {
    dialogs_.ShowMessage("Fehler", WhyNoQuestionText(*reason), MessageIcon::Error);
    return;
  }
  Repetition repetition;
  repetition.Start(record_, settings, random_);
  ResetExercise(repetition.ExerciseLength());
  repetition_ = std::move(repetition);
}
