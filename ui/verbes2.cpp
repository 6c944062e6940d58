/*
 * Runs the quiz window: a click, menu command or Enter reaches a handler through Guarded, the
 * handler calls the session or the progress, and Show paints the update that comes back. The
 * session owns the settings and the menu's check marks are copied to and from it through one
 * table. Handlers that may have touched the kept progress finish with AfterKeeping, which brings
 * the menu, the pending notice and an open progress window up to date. The other windows are
 * attached later or built at first use, so their pointers can be null until NeedWindows or
 * ProgressWindow has run.
 */
#include "verbes2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "lookup/verb_lookup.h"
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

// Red leaves the switch by break, so the last return serves it and also a value outside the
// enumeration.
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
  // An unchanged text sends no event, so a screen reader hears only of real changes.
  if (control->accessibleDescription() == description) return;
  control->setAccessibleDescription(description);
  QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace

// Each row ties a check item to its setting. ConnectHandlers, ShowSettings and mSettingsClick all
// loop over these rows, so an item added here is wired, shown and read back without further code.
const TfVerbes::SettingItem TfVerbes::kSettingItems[] = {
    {&TfVerbes::mSettingsTensesPP, &ExerciseSettings::AskParticiple},
    {&TfVerbes::mSettingsTensesPC, &ExerciseSettings::AskPerfekt},
    {&TfVerbes::mSettingsTensesPQP, &ExerciseSettings::AskPlusquamperfekt},
    {&TfVerbes::mSettingsP100, &ExerciseSettings::OutOf100},
    {&TfVerbes::mSettingsNoFrench, &ExerciseSettings::NoFrenchVerbs},
    {&TfVerbes::mSettingsInfHide, &ExerciseSettings::HideInfinitive},
    {&TfVerbes::mSettingsNoEN, &ExerciseSettings::NoEnEndings},
    {&TfVerbes::mSettingsExplain, &ExerciseSettings::ExplainMistakes},
    {&TfVerbes::mSettingsEnglish, &ExerciseSettings::EnglishGlosses},
    {&TfVerbes::mSettingsForgive, &ExerciseSettings::ForgiveBlanksAndCapitals},
    {&TfVerbes::mSettingsEnterAnswers, &ExerciseSettings::AnswerWithEnter},
};

const TfVerbes::ButtonHandler TfVerbes::kButtonHandlers[] = {
    {&TfVerbes::btAccAigu, &TfVerbes::btAccAiguClick},
    {&TfVerbes::btAccGrave, &TfVerbes::btAccGraveClick},
    {&TfVerbes::btTrema, &TfVerbes::btTremaClick},
    {&TfVerbes::btAe, &TfVerbes::btAeClick},
    {&TfVerbes::btOe, &TfVerbes::btOeClick},
    {&TfVerbes::btUe, &TfVerbes::btUeClick},
    {&TfVerbes::btQuestion, &TfVerbes::btQuestionClick},
};

// The order matters: the controls and the menu must exist before they are measured, filled or
// connected, and the height needs the finished menu bar.
TfVerbes::TfVerbes(Dialogs& dialogs, UniformRandom& random, LearnerProgress& progress)
    : dialogs_(dialogs), random_(random), progress_(progress), session_(random) {
  session_.KeepAnswersIn(&progress_);
  setObjectName("fVerbes");
  setWindowTitle(QStringLiteral("Lëtzebuergesch Verben: Partizip"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildControls();
  BuildMenu();
  move(Scaled(189), Scaled(209));
  resize(Scaled(631), Scaled(363) + menuBar()->sizeHint().height());
  // After the resize, since ticked explanations add their line to the height set there.
  ShowSettings();
  ShowProgressState();
  KeepOnScreenWhenShown(this);
  ShowFocusFrame(this);
  ConnectHandlers();
}

void TfVerbes::AttachWindows(TfConj& conj, TfHelp& help, TfMistakes& mistakes) {
  conj_ = &conj;
  help_ = &help;
  mistakes_ = &mistakes;
  // Show passes the record over while mistakes_ is null, so the window gets here what has gathered
  // until now.
  mistakes_->ShowRecord(session_.Record());
}

void TfVerbes::AttachWindowsOnDemand(std::function<void()> create) { createWindows_ = std::move(create); }

void TfVerbes::AttachProgressWindow(std::function<TfProgress&()> window) { progressWindow_ = std::move(window); }

// Builds the window on the first call and connects its signal just that once; a second connection
// would ask the learner twice. AttachProgressWindow must come first. Until then
// progressWindowBuilt_ stays null, which the other methods take as no window to hide or refresh.
TfProgress& TfVerbes::ProgressWindow() {
  if (!progressWindowBuilt_) {
    progressWindowBuilt_ = &progressWindow_();
    connect(progressWindowBuilt_, &TfProgress::removeRequested, this, Guarded(&TfVerbes::mSettingsProgressRemoveClick));
  }
  return *progressWindowBuilt_;
}

// conj_ stands for all three windows, as AttachWindows sets them together. The callers use the
// pointers straight afterwards, so createWindows_ has to end in a call of AttachWindows.
void TfVerbes::NeedWindows() {
  if (!conj_ && createWindows_) createWindows_();
}

// The returned function takes no argument, so the checked flag of clicked and triggered is
// dropped. It holds the window's bare pointer; passing this as the connection's context ends the
// connection with the window.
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
  // The check items tick and untick themselves; the session takes their marks.
  for (const SettingItem& row : kSettingItems)
    connect(this->*row.item, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsClick));
  connect(mSettingsProgress, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsProgressClick));
  connect(mSettingsProgressRemove, &QAction::triggered, this, Guarded(&TfVerbes::mSettingsProgressRemoveClick));
  connect(mHelpHelp, &QAction::triggered, this, Guarded(&TfVerbes::mHelpHelpClick));
  connect(mHelpAbout, &QAction::triggered, this, Guarded(&TfVerbes::mHelpAboutClick));
}

void TfVerbes::FormCreate(TVerbs0 verbs, VerbExtras extras) {
  Show(session_.Start(std::move(verbs), std::move(extras), MillisecondTickCount()));
}

void TfVerbes::ShowSettings() {
  // setChecked sends toggled but not triggered, so filling in the marks does not run
  // mSettingsClick.
  for (const SettingItem& row : kSettingItems) (this->*row.item)->setChecked(session_.Settings().*row.setting);
  ShowExplanationLine(session_.Settings().ExplainMistakes);
}

void TfVerbes::ShowExplanationLine(bool shown) {
  // Nothing to do when the line is already as asked; otherwise a second call would grow the window
  // again. isHidden is asked rather than isVisible, which is false for every control until the
  // window itself is shown.
  if (laExplanation->isHidden() != shown) return;
  laExplanation->setVisible(shown);
  // At 96 dpi the 40 of the layout are 32 pixels, added when the line appears and taken off when
  // it goes.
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

// A member without a value leaves its control as it is, so an update carries only what changed.
void TfVerbes::Show(const QuizUpdate& update) {
  if (update.QuestionLabel) SetQuestionCaption(*update.QuestionLabel);
  // Fields up to Conj are told by comparing enumerators, so a new one placed before Conj in the
  // enumeration is fitted too.
  for (const auto& [field, text] : update.Texts) {
    QLineEdit* edit = EditOf(field);
    if (text.empty()) edit->clear();
    // The questions and the verdict are shown whole, smaller if need be; the answer
    // keeps the learner's font and the counters are short.
    else if (field <= QuizField::Conj || field == QuizField::Eval) SetFittedText(edit, text, kQuizFontHeight);
    else edit->setText(QString::fromStdString(text));
  }
  if (update.VerdictWrong) SetTextColour(edEval, *update.VerdictWrong ? kRed : kInk);
  if (update.VerdictToolTip) edEval->setToolTip(QString::fromStdString(*update.VerdictToolTip));
  if (update.Explanation) SetWrappedText(laExplanation, *update.Explanation, kQuizFontHeight, kLeastExplanationHeight);
  // A screen reader reads the description with the control that gets the focus: the
  // question with the answer field, the verdict when the learner comes back to it.
  if (update.AnswerDescription) {
    const QString description = QString::fromStdString(*update.AnswerDescription);
    SetDescription(edAnswer, description);
    SetDescription(btQuestion, description);
  }
  if (update.MarkBackground) SetBackgroundColour(edSuccess, ColourOf(*update.MarkBackground));
  // After the descriptions, so that a screen reader meets the new question when the focus arrives.
  if (update.FocusAnswer) edAnswer->setFocus();
  if (update.ButtonCaption) SetFittedCaption(btQuestion, QString::fromStdString(*update.ButtonCaption));
  if (update.RecordChanged) {
    if (mistakes_) mistakes_->ShowRecord(session_.Record());  // later, when it is attached
    mExerciseRepeat->setEnabled(session_.CanRepeat());
  }
  // Last, because the box is modal: everything else is already in place while the learner reads
  // it.
  if (update.Message) ShowMessage(*update.Message);
}

void TfVerbes::ShowMessage(const QuizMessage& message) {
  dialogs_.ShowMessage(message.Caption, message.Text,
                       message.Kind == QuizMessageKind::Error ? MessageIcon::Error : MessageIcon::Information);
}

void TfVerbes::SetQuestionCaption(const std::string& caption) {
  laQuestion->setText(QString::fromStdString(caption));
  // The label is in no layout, so it would keep its old size and cut a longer caption.
  laQuestion->adjustSize();
}

// The session keeps answers in progress_, so a press can change what is stored and AfterKeeping
// follows.
void TfVerbes::btQuestionClick() {
  Show(session_.Press(edAnswer->text().toStdString()));
  AfterKeeping();
}

void TfVerbes::edAnswerEnter() { Show(session_.EnterInAnswer(edAnswer->text().toStdString())); }

void TfVerbes::mExerciseNewClick() { Show(session_.NewExercise()); }

// The memo is cleared before the question, also for an answer the lookup ignores.
void TfVerbes::mExerciseConjClick() {
  NeedWindows();
  conj_->ClearNotes();
  const std::string answer = dialogs_.InputBox("Lëtzeburgesch Verben", "Konjugatioun vu wellechem Verb", "");
  const VerbLookup lookup = LookUpVerb(answer, session_.Verbs(), session_.Settings().NoEnEndings);
  // A lookup that does not run leaves the window unopened, or open with its notes cleared.
  if (!lookup.Runs) return;
  conj_->ShowLookup(lookup);
  conj_->ShowInFront();
}

void TfVerbes::mExerciseMistakesClick() {
  NeedWindows();
  mistakes_->ShowBeside(*this);
}

void TfVerbes::mExerciseRepeatClick() { Show(session_.RepeatMistakes()); }

void TfVerbes::mExerciseDueClick() {
  DuePlan plan = progress_.PlanDueExercise(session_.Verbs(), session_.Settings(), random_);
  // Asked after the planning, not before, so that a plan is not started if keeping ended while it
  // was made.
  if (progress_.IsKept()) Show(session_.StartPlanned(std::move(plan.Questions)));
  AfterKeeping();
}

void TfVerbes::mExerciseProgressClick() {
  TfProgress& window = ProgressWindow();
  window.ShowSummary(progress_.Summary(), session_.Verbs());
  window.ShowInFront();
  // If progress is no longer kept, this hides the window just opened and tells the notice.
  AfterKeeping();
}

void TfVerbes::mExerciseExitClick() { close(); }

void TfVerbes::mSettingsQuestionsClick() {
  // With QtDialogs a cancelled box returns the default text, so the present setting is simply
  // taken again.
  session_.TakeQuestionSetting(
      dialogs_.InputBox("Lëtzeburgesch Verben", "Zuel vun de Foen", session_.QuestionSettingText()));
  // Read back from the session, so what is remembered is what it made of the typed text.
  progress_.Remember(session_.Settings());
  AfterKeeping();
}

void TfVerbes::mSettingsClick() {
  // Starts from a copy, so settings without a check item keep their values.
  ExerciseSettings settings = session_.Settings();
  for (const SettingItem& row : kSettingItems) settings.*row.setting = (this->*row.item)->isChecked();
  Show(session_.ChangeSettings(settings));
  ShowExplanationLine(settings.ExplainMistakes);
  progress_.Remember(session_.Settings());
  AfterKeeping();
}

// The item ticks and unticks itself; its mark then follows whether progress is kept.
void TfVerbes::mSettingsProgressClick() {
  // The item has already changed its mark when triggered arrives, so a tick here means that
  // keeping was just asked for.
  if (mSettingsProgress->isChecked()) progress_.StartKeeping(session_.Settings());
  else progress_.StopKeeping();
  ShowProgressState();
  TellProgressNotice();
}

void TfVerbes::mSettingsProgressRemoveClick() {
  // Also reached from the progress window's button. A refusal returns before anything has changed.
  if (!dialogs_.Confirm("Fortschrëtt läschen", "All d'Äntwerten an d'Astellungen, déi gespäichert sinn, läschen (" +
                                                   progress_.Path() + ")? Da gëtt och net méi gespäichert."))
    return;
  progress_.Remove();
  ShowProgressState();
  TellProgressNotice();
}

// Without remembered settings the exercise and the marks stay untouched. With them the session
// resumes first, because ShowSettings reads the marks from it.
void TfVerbes::ResumeProgress() {
  if (const std::optional<ExerciseSettings> remembered = progress_.Resume(session_.Settings())) {
    Show(session_.Resume(*remembered));
    ShowSettings();
  }
  ShowProgressState();
  // From the event loop: this may run inside the learner's first key or mouse press.
  QTimer::singleShot(0, this, Guarded(&TfVerbes::TellProgressNotice));
}

void TfVerbes::ShowProgressState() {
  const bool kept = progress_.IsKept();
  mSettingsProgress->setChecked(kept);
  mExerciseDue->setEnabled(kept);
  mExerciseProgress->setEnabled(kept);
  // A store left behind can still be removed after keeping has stopped.
  mSettingsProgressRemove->setEnabled(kept || progress_.HasStore());
  if (!kept && progressWindowBuilt_) progressWindowBuilt_->hide();
}

void TfVerbes::TellProgressNotice() {
  if (const std::optional<QuizMessage> notice = progress_.TakeNotice()) ShowMessage(*notice);
}

// The state comes first, so the menu is right behind the modal notice and a window without kept
// progress is hidden before the refresh looks at it.
void TfVerbes::AfterKeeping() {
  ShowProgressState();
  TellProgressNotice();
  RefreshProgressWindow();
}

void TfVerbes::RefreshProgressWindow() {
  // A closed window is left alone, since mExerciseProgressClick fills it with new figures when it
  // opens.
  if (progressWindowBuilt_ && progressWindowBuilt_->isVisible() && progress_.IsKept())
    progressWindowBuilt_->ShowSummary(progress_.Summary(), session_.Verbs());
}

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
    // The text is set at each opening, not just once.
    pnAbout->SetText(AboutText());
    pnAbout->Popup();
  }
}

// Uses the key's caption as the letter, so the caption must hold nothing else. It goes to the end,
// wherever the cursor stood, and setText leaves the cursor there.
void TfVerbes::AppendToAnswer(const QPushButton* key) { edAnswer->setText(edAnswer->text() + key->text()); }

void TfVerbes::btAccAiguClick() { AppendToAnswer(btAccAigu); }
void TfVerbes::btAccGraveClick() { AppendToAnswer(btAccGrave); }
void TfVerbes::btTremaClick() { AppendToAnswer(btTrema); }
void TfVerbes::btAeClick() { AppendToAnswer(btAe); }
void TfVerbes::btOeClick() { AppendToAnswer(btOe); }
void TfVerbes::btUeClick() { AppendToAnswer(btUe); }
