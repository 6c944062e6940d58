#include "verbes2.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "exercise/marking.h"
#include "exercise/question_setting.h"
#include "lexicon/verb_list.h"
#include "lookup/verb_lookup.h"
#include "ui/about_notifier.h"
#include "ui/about_text.h"
#include "ui/conj2.h"
#include "ui/fit_text.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/screen_scale.h"
#include "ui/verbes2_texts.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

TfVerbes* fVerbes = nullptr;

namespace {

void ShowText(QLineEdit* edit, const std::string& text) { SetFittedText(edit, text, kFontHeight); }

const QColor& ColourOf(MarkColour colour) {
  switch (colour) {
    case MarkColour::Lime:
      return kLime;
    case MarkColour::Yellow:
      return kYellow;
    case MarkColour::Red:
      break;
  }
  return kRed;
}

}  // namespace

TfVerbes::TfVerbes(Dialogs& dialogs, UniformRandom& random) : dialogs_(dialogs), random_(random) {
  setObjectName("fVerbes");
  setWindowTitle(QStringLiteral("Lëtzebuergesch Verben: Partizip"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildControls();
  BuildMenu();
  move(Scaled(189), Scaled(209));
  resize(Scaled(631), Scaled(363) + menuBar()->sizeHint().height());
  KeepOnScreenWhenShown(this);
  ConnectHandlers();
}

void TfVerbes::AttachWindows(TfConj& conj, TfHelp& help, TfMistakes& mistakes) {
  conj_ = &conj;
  help_ = &help;
  mistakes_ = &mistakes;
  mistakes_->ShowRecord(record_);
}

void TfVerbes::AttachWindowsOnDemand(std::function<void()> create) { createWindows_ = std::move(create); }

void TfVerbes::NeedWindows() {
  if (!conj_ && createWindows_) createWindows_();
}

std::function<void()> TfVerbes::Guarded(void (TfVerbes::*handler)()) {
  return [this, handler] { RunGuarded(dialogs_, [this, handler] { (this->*handler)(); }); };
}

void TfVerbes::ConnectHandlers() {
  connect(btQuestion, &QPushButton::clicked, this, Guarded(&TfVerbes::btQuestionClick));
  connect(btAccAigu, &QPushButton::clicked, this, Guarded(&TfVerbes::btAccAiguClick));
  connect(btAccGrave, &QPushButton::clicked, this, Guarded(&TfVerbes::btAccGraveClick));
  connect(btTrema, &QPushButton::clicked, this, Guarded(&TfVerbes::btTremaClick));
  connect(btAe, &QPushButton::clicked, this, Guarded(&TfVerbes::btAeClick));
  connect(btOe, &QPushButton::clicked, this, Guarded(&TfVerbes::btOeClick));
  connect(btUe, &QPushButton::clicked, this, Guarded(&TfVerbes::btUeClick));
  connect(mExerciseNew, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseNewClick));
  connect(mExerciseConj, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseConjClick));
  connect(mExerciseMistakes, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseMistakesClick));
  connect(mExerciseRepeat, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseRepeatClick));
  connect(mExerciseExit, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseExitClick));
  connect(mSettingsQuestions, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsQuestionsClick));
  // The other settings are checkable actions that tick and untick themselves.
  connect(mSettingsInfHide, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsInfHideClick));
  connect(mHelpHelp, &QAction::triggered, this, Guarded(&TfVerbes::mHelpHelpClick));
  connect(mHelpAbout, &QAction::triggered, this, Guarded(&TfVerbes::mHelpAboutClick));
}

void TfVerbes::FormCreate() {
  Verbs.clear();
  Verbs = LoadVerbList();
  QuestionSetting = 20;
  ResetExercise(QuestionSetting);
  random_.Seed(MillisecondTickCount());
}

void TfVerbes::ResetExercise(int NewLength) {
  ExerciseLength = NewLength;
  QuestionNumber = 0;
  CorrectCount = 0;
  WrongCount = 0;
  SetQuestionCaption(kAskCaption);
  for (QLineEdit* edit :
       {edVerb, edVerbGe, edVerbFr, edConj, edAnswer, edEval, edQuestions, edCorrect, edFalse, edSuccess})
    edit->clear();
  SetBackgroundColour(edSuccess, kCream);
  SetFittedCaption(btQuestion, QString::fromUtf8(kAskCaption));
  ForgetAnswers();
}

QuestionSettings TfVerbes::CurrentQuestionSettings() const {
  QuestionSettings settings;
  settings.AskParticiple = mSettingsTensesPP->isChecked();
  settings.AskPerfekt = mSettingsTensesPC->isChecked();
  settings.AskPlusquamperfekt = mSettingsTensesPQP->isChecked();
  settings.NoFrenchVerbs = mSettingsNoFrench->isChecked();
  settings.NoEnEndings = mSettingsNoEN->isChecked();
  return settings;
}

void TfVerbes::SetQuestionCaption(const std::string& caption) {
  laQuestion->setText(QString::fromStdString(caption));
  laQuestion->adjustSize();
}

void TfVerbes::btQuestionClick() {
  if (btQuestion->text() == QString::fromUtf8(kAskCaption)) AskQuestion();
  else CheckAnswer();
}

void TfVerbes::AskQuestion() {
  if (QuestionNumber >= ExerciseLength) return;
  const QuestionSettings settings = CurrentQuestionSettings();
  if (const auto reason = WhyNoQuestion(Verbs, settings)) {
    dialogs_.ShowMessage("Fehler", WhyNoQuestionText(*reason), MessageIcon::Error);
    return;
  }
  ++QuestionNumber;
  SetQuestionCaption(QuestionCaption(QuestionNumber, ExerciseLength));
  const Question question = *repetition_.Next(QuestionNumber, Verbs, settings, random_);
  if (!mSettingsInfHide->isChecked()) ShowText(edVerb, question.Infinitive);
  ShowText(edVerbGe, question.German);
  ShowText(edVerbFr, question.French);
  ShowText(edConj, question.Description);
  ExpectedAnswer = question.ExpectedAnswer;
  CurrentQuestion = question;
  edAnswer->clear();
  edAnswer->setFocus();
  edEval->clear();
  edEval->setToolTip(QString());  // the labels go with the verdict
  SetFittedCaption(btQuestion, QString::fromUtf8(kAnswerCaption));
}

void TfVerbes::CheckAnswer() {
  const JudgedAnswer answer = RecordAnswer(edAnswer->text().toStdString());
  const bool right = answer.Right;
  ++(right ? CorrectCount : WrongCount);
  ShowText(edEval, VerdictOf(answer));
  SetTextColour(edEval, right ? QApplication::palette(edEval).color(QPalette::Text) : kRed);
  edQuestions->setText(QString::number(QuestionNumber));
  edCorrect->setText(QString::number(CorrectCount));
  edFalse->setText(QString::number(WrongCount));
  const int maximum = MarkMaximum(mSettingsP100->isChecked());
  const int mark = RunningMark(CorrectCount, QuestionNumber, maximum);
  edSuccess->setText(QString::number(mark));
  SetBackgroundColour(edSuccess, ColourOf(ColourOfMark(mark, maximum)));
  SetFittedCaption(btQuestion, QString::fromUtf8(kAskCaption));
  if (QuestionNumber == ExerciseLength) {
    dialogs_.ShowMessage("Lëtzebuergesch Verben", "Enn vum Exercice...", MessageIcon::Information);
    ++QuestionNumber;
  }
}

void TfVerbes::mExerciseNewClick() { ResetExercise(QuestionSetting); }

// The memo is cleared before the question, also for an answer the lookup ignores.
void TfVerbes::mExerciseConjClick() {
  NeedWindows();
  conj_->ClearNotes();
  const std::string answer = dialogs_.InputBox("Lëtzeburgesch Verben", "Konjugatioun vu wellechem Verb", "");
  const VerbLookup lookup = LookUpVerb(answer, Verbs, mSettingsNoEN->isChecked());
  if (!lookup.Runs) return;
  conj_->ShowLookup(lookup);
  conj_->ShowInFront();
}

void TfVerbes::mExerciseExitClick() { close(); }

void TfVerbes::mSettingsQuestionsClick() {
  const std::string typed =
      dialogs_.InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", std::to_string(QuestionSetting));
  if (const auto setting = QuestionSettingFromInput(typed)) QuestionSetting = *setting;
}

void TfVerbes::mSettingsInfHideClick() { edVerb->clear(); }

// A minimised help window counts as hidden: the command brings it back.
void TfVerbes::mHelpHelpClick() {
  NeedWindows();
  if (help_->isVisible() && !help_->isMinimized()) help_->hide();
  else ShowRestoredInFront(help_);
}

void TfVerbes::mHelpAboutClick() {
  if (!pnAbout->isHidden()) {
    pnAbout->hide();
  } else {
    pnAbout->SetText(AboutText());
    pnAbout->Popup();
  }
}

void TfVerbes::AppendToAnswer(const char* letter) { edAnswer->setText(edAnswer->text() + QString::fromUtf8(letter)); }

void TfVerbes::btAccAiguClick() { AppendToAnswer("é"); }
void TfVerbes::btAccGraveClick() { AppendToAnswer("è"); }
void TfVerbes::btTremaClick() { AppendToAnswer("ë"); }
void TfVerbes::btAeClick() { AppendToAnswer("ä"); }
void TfVerbes::btOeClick() { AppendToAnswer("ö"); }
void TfVerbes::btUeClick() { AppendToAnswer("ü"); }
