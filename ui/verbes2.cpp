#include "verbes2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "exercise/setting_table.h"
#include "ui/about_notifier.h"
#include "ui/about_text.h"
#include "ui/conj2.h"
#include "ui/fit_text.h"
#include "ui/focus_frame.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/keyboard_access.h"
#include "ui/mistakes.h"
#include "ui/progress_window.h"
#include "ui/screen_scale.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace {

const QColor& ColourOf(MarkColour colour) {
  switch (colour) {
    case MarkColour::Cream:
      return kCream;
    case MarkColour::Lime:
      return kLime;
    case MarkColour::Yellow:
      return kYellow;
    case MarkColour::Red:
      break;
  }
  return kRed;
}

// Qt 6.4 tells the screen reader of no new description by itself.
void SetDescription(QWidget* control, const QString& description) {
  if (control->accessibleDescription() == description) return;
  control->setAccessibleDescription(description);
  QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace

const TfVerbes::ButtonHandler TfVerbes::kButtonHandlers[] = {
    {&TfVerbes::btAccAigu, &TfVerbes::btAccAiguClick},
    {&TfVerbes::btAccGrave, &TfVerbes::btAccGraveClick},
    {&TfVerbes::btTrema, &TfVerbes::btTremaClick},
    {&TfVerbes::btAe, &TfVerbes::btAeClick},
    {&TfVerbes::btOe, &TfVerbes::btOeClick},
    {&TfVerbes::btUe, &TfVerbes::btUeClick},
    {&TfVerbes::btQuestion, &TfVerbes::btQuestionClick},
};

TfVerbes::TfVerbes(Dialogs& dialogs, Trainer& trainer, OtherWindows& windows)
    : dialogs_(dialogs), trainer_(trainer), windows_(windows) {
  setObjectName("fVerbes");
  setWindowTitle(QStringLiteral("Lëtzebuergesch Verben: Partizip"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildControls();
  BuildMenu();
  btQuestion->setFocus();  // the first press asks, from the keyboard too
  for (const SettingRow& row : kSettingRows)
    settingItems_.push_back(findChild<QAction*>(QString::fromUtf8(row.MenuItem)));
  move(Scaled(189), Scaled(209));
  resize(Scaled(631), Scaled(363) + menuBar()->sizeHint().height());
  ShowSettings(trainer_.Settings());
  ShowProgressState(trainer_.Progress());
  KeepOnScreenWhenShown(this);
  ShowFocusFrame(this);
  ConnectHandlers();
  trainer_.OnLaterUpdate([this](const TrainerUpdate& update) { RunGuarded(dialogs_, [&] { Show(update); }); });
}

TfProgress& TfVerbes::ProgressWindow() {
  TfProgress& window = windows_.Progress();
  if (!progressWindowWired_) {
    progressWindowWired_ = true;
    connect(&window, &TfProgress::removeRequested, this, Guarded(&TfVerbes::mSettingsProgressRemoveClick));
  }
  return window;
}

std::function<void()> TfVerbes::Guarded(void (TfVerbes::*handler)()) {
  return [this, handler] { RunGuarded(dialogs_, [this, handler] { (this->*handler)(); }); };
}

void TfVerbes::ConnectHandlers() {
  for (const ButtonHandler& row : kButtonHandlers)
    connect(this->*row.button, &QPushButton::clicked, this, Guarded(row.click));
  OnEnter(edAnswer, Guarded(&TfVerbes::edAnswerEnter));
  connect(mExerciseNew, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseNewClick));
  connect(mExerciseConj, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseConjClick));
  connect(mExerciseMistakes, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseMistakesClick));
  connect(mExerciseRepeat, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseRepeatClick));
  connect(mExerciseDue, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseDueClick));
  connect(mExerciseProgress, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseProgressClick));
  connect(mExerciseExit, &QAction::triggered, this, Guarded(&TfVerbes::mExerciseExitClick));
  connect(mSettingsQuestions, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsQuestionsClick));
  // The check items tick and untick themselves; the trainer takes their marks.
  for (QAction* item : settingItems_) connect(item, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsClick));
  connect(mSettingsProgress, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsProgressClick));
  connect(mSettingsProgressRemove, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsProgressRemoveClick));
  connect(mHelpHelp, &QAction::triggered, this, Guarded(&TfVerbes::mHelpHelpClick));
  connect(mHelpAbout, &QAction::triggered, this, Guarded(&TfVerbes::mHelpAboutClick));
}

void TfVerbes::FormCreate() { Show(trainer_.Start(MillisecondTickCount())); }

void TfVerbes::ShowSettings(const ExerciseSettings& settings) {
  for (std::size_t i = 0; i < settingItems_.size(); ++i) settingItems_[i]->setChecked(settings.*kSettingRows[i].Flag);
  ShowExplanationLine(settings.ExplainMistakes);
}

void TfVerbes::ShowExplanationLine(bool shown) {
  if (laExplanation->isHidden() != shown) return;
  laExplanation->setVisible(shown);
  resize(width(), height() + (shown ? Scaled(kExplanationLine) : -Scaled(kExplanationLine)));
}

QLineEdit* TfVerbes::EditOf(QuizField field) const {
  switch (field) {
    case QuizField::Verb:
      return edVerb;
    case QuizField::German:
      return edVerbGe;
    case QuizField::French:
      return edVerbFr;
    case QuizField::Conj:
      return edConj;
    case QuizField::Answer:
      return edAnswer;
    case QuizField::Eval:
      return edEval;
    case QuizField::Questions:
      return edQuestions;
    case QuizField::Correct:
      return edCorrect;
    case QuizField::Wrong:
      return edFalse;
    case QuizField::Mark:
      break;
  }
  return edSuccess;
}

void TfVerbes::Show(const TrainerUpdate& update) {
  ShowQuiz(update.Quiz);
  if (update.Settings) ShowSettings(*update.Settings);
  if (update.Progress) ShowProgressState(*update.Progress);
  if (update.Summary) ShowSummary(*update.Summary, update.ShowProgressWindow);
  if (update.Lookup && update.Lookup->Runs) {
    TfConj& conj = windows_.Conj();
    conj.ShowLookup(*update.Lookup);
    conj.ShowInFront();
  }
  if (update.ProgressChanged) RefreshProgressWindowLater();
  for (const QuizMessage& message : update.Quiz.Messages) ShowMessage(message);
  if (const std::optional<InputRequest>& ask = update.AskQuestionSetting)
    Show(trainer_.TakeQuestionSetting(dialogs_.InputBox(ask->Caption, ask->Prompt, ask->Default)));
}

void TfVerbes::ShowQuiz(const QuizUpdate& update) {
  if (update.QuestionLabel) SetQuestionCaption(*update.QuestionLabel);
  for (const auto& [field, text] : update.Texts) {
    QLineEdit* edit = EditOf(field);
    if (text.empty()) edit->clear();
    // The questions and the verdict are shown whole, smaller if need be; the answer
    // keeps the learner's font and the counters are short.
    else if (field <= QuizField::Conj || field == QuizField::Eval) SetFittedText(edit, text, kQuizFontHeight);
    else edit->setText(QString::fromStdString(text));
  }
  if (update.VerdictWrong) SetTextColour(edEval, *update.VerdictWrong ? kRed : kInk);
  if (update.VerdictToolTip) {
    const QString more = QString::fromStdString(*update.VerdictToolTip);
    edEval->setToolTip(more);
    edEval->setFocusPolicy(more.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
    SetDescription(edEval, more);
  }
  if (update.Explanation) SetWrappedText(laExplanation, *update.Explanation, kQuizFontHeight, kLeastExplanationHeight);
  // A screen reader reads the description with the control that gets the focus: the
  // question with the answer field, the verdict when the learner comes back to it.
  if (update.AnswerDescription) {
    const QString description = QString::fromStdString(*update.AnswerDescription);
    SetDescription(edAnswer, description);
    SetDescription(btQuestion, description);
  }
  if (update.MarkBackground) SetBackgroundColour(edSuccess, ColourOf(*update.MarkBackground));
  if (update.FocusAnswer) edAnswer->setFocus();
  if (update.ButtonCaption) SetFittedCaption(btQuestion, QString::fromStdString(*update.ButtonCaption));
  if (update.RecordChanged) {
    if (TfMistakes* mistakes = windows_.MistakesIfBuilt()) mistakes->ShowRecord(trainer_.Record());
    mExerciseRepeat->setEnabled(trainer_.CanRepeat());
  }
}

void TfVerbes::ShowMessage(const QuizMessage& message) {
  dialogs_.ShowMessage(message.Caption, message.Text,
                       message.Kind == QuizMessageKind::Error ? MessageIcon::Error : MessageIcon::Information);
}

void TfVerbes::SetQuestionCaption(const std::string& caption) {
  laQuestion->setText(QString::fromStdString(caption));
  laQuestion->adjustSize();
}

void TfVerbes::btQuestionClick() { Show(trainer_.Press(edAnswer->text().toStdString())); }

void TfVerbes::edAnswerEnter() { Show(trainer_.EnterInAnswer(edAnswer->text().toStdString())); }

void TfVerbes::mExerciseNewClick() { Show(trainer_.NewExercise()); }

// The memo is cleared before the question, also for an answer the lookup ignores.
void TfVerbes::mExerciseConjClick() {
  windows_.Conj().ClearNotes();
  Show(trainer_.LookUp(dialogs_.InputBox("Lëtzeburgesch Verben", "Konjugatioun vu wellechem Verb", "")));
}

void TfVerbes::mExerciseMistakesClick() { windows_.Mistakes().ShowBeside(*this); }

void TfVerbes::mExerciseRepeatClick() { Show(trainer_.RepeatMistakes()); }

void TfVerbes::mExerciseDueClick() { Show(trainer_.DueExercise()); }

void TfVerbes::mExerciseProgressClick() { Show(trainer_.OpenProgress()); }

void TfVerbes::mExerciseExitClick() { close(); }

void TfVerbes::mSettingsQuestionsClick() { Show(trainer_.ChooseQuestionSetting()); }

// Only the mark that changed: the others may wait on the trainer's settings to come.
void TfVerbes::mSettingsClick() {
  for (std::size_t i = 0; i < settingItems_.size(); ++i) {
    const bool ticked = settingItems_[i]->isChecked();
    if (ticked != trainer_.Settings().*kSettingRows[i].Flag)
      Show(trainer_.ChangeSetting(kSettingRows[i].StoreKey, ticked));
  }
}

// The item ticks and unticks itself; its mark then follows whether progress is kept.
void TfVerbes::mSettingsProgressClick() { Show(trainer_.KeepProgress(mSettingsProgress->isChecked())); }

void TfVerbes::mSettingsProgressRemoveClick() {
  const YesNoQuestion question = trainer_.RemoveProgressQuestion();
  if (dialogs_.Confirm(question.Caption, question.Text)) Show(trainer_.RemoveProgress());
}

void TfVerbes::ResumeProgress() { Show(trainer_.ResumeProgress()); }

void TfVerbes::ShowProgressState(const ProgressState& state) {
  mSettingsProgress->setChecked(state.Kept);
  mExerciseDue->setEnabled(state.Kept);
  mExerciseProgress->setEnabled(state.Kept);
  mSettingsProgressRemove->setEnabled(state.CanRemove);
  if (TfProgress* window = windows_.ProgressIfBuilt(); window && !state.Kept) window->hide();
}

void TfVerbes::ShowSummary(const ProgressSummary& summary, bool showWindow) {
  TfProgress* open = windows_.ProgressIfBuilt();
  if (!showWindow && !(open && open->isVisible())) return;  // closed before its figures came
  TfProgress& window = ProgressWindow();
  window.ShowSummary(summary);
  if (showWindow) window.ShowInFront();
}

void TfVerbes::RefreshProgressWindowLater() {
  const TfProgress* window = windows_.ProgressIfBuilt();
  if (refreshAsked_ || !window || !window->isVisible()) return;
  refreshAsked_ = true;
  // Posted after the paint of what was just shown, so the verdict appears first.
  QTimer::singleShot(0, this, Guarded(&TfVerbes::RefreshProgressWindow));
}

void TfVerbes::RefreshProgressWindow() {
  refreshAsked_ = false;
  const TfProgress* window = windows_.ProgressIfBuilt();
  if (window && window->isVisible()) Show(trainer_.RefreshProgress());
}

// A minimised help window counts as hidden: the command brings it back.
void TfVerbes::mHelpHelpClick() {
  TfHelp& help = windows_.Help();
  if (help.isVisible() && !help.isMinimized()) help.hide();
  else ShowRestoredInFront(&help);
}

void TfVerbes::mHelpAboutClick() {
  if (!pnAbout->isHidden()) {
    pnAbout->hide();
  } else {
    pnAbout->SetText(AboutText());
    pnAbout->Popup();
  }
}

void TfVerbes::AppendToAnswer(const QPushButton* key) { edAnswer->setText(edAnswer->text() + key->text()); }

void TfVerbes::btAccAiguClick() { AppendToAnswer(btAccAigu); }
void TfVerbes::btAccGraveClick() { AppendToAnswer(btAccGrave); }
void TfVerbes::btTremaClick() { AppendToAnswer(btTrema); }
void TfVerbes::btAeClick() { AppendToAnswer(btAe); }
void TfVerbes::btOeClick() { AppendToAnswer(btOe); }
void TfVerbes::btUeClick() { AppendToAnswer(btUe); }
