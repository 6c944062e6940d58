#pragma once
// The quiz window, the main window of the program: a view of the trainer. Each handler
// hands the learner's act to the trainer and shows the update it answers with; the check
// marks of the settings menu mirror the trainer's settings.

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "trainer/trainer.h"
#include "ui/dialogs.h"
#include "ui/other_windows.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TAboutNotifier;

// The character height of the window's labels and edits, in pixels at 120 ppi.
inline constexpr int kQuizFontHeight = 17;
// The explanation of a wrong answer is never smaller than this, at 120 ppi.
inline constexpr int kLeastExplanationHeight = 11;
// What the window grows by while mistakes are explained, at 120 ppi: one row of the
// layout.
inline constexpr int kExplanationLine = 40;

class TfVerbes final : public QMainWindow {
  Q_OBJECT

 public:
  // The other windows are built by windows when first needed.
  TfVerbes(Dialogs& dialogs, Trainer& trainer, OtherWindows& windows);

  // Once the first frame is drawn, or at the learner's first act if that comes sooner,
  // when the trainer has a store to resume: the acts made before it wait for it.
  void ResumeProgress();

  // The creation handler, once the lexicon has been read: 20 questions, a new exercise,
  // the generator seeded. Not called when reading failed: no question can be asked then.
  void FormCreate();

 private:
  void btQuestionClick();
  // Enter in the answer, which presses btQuestion only when "Mat Enter äntweren" is ticked.
  void edAnswerEnter();
  void mExerciseNewClick();
  void mExerciseConjClick();
  void mExerciseMistakesClick();
  void mExerciseRepeatClick();
  void mExerciseDueClick();
  void mExerciseProgressClick();
  void mExerciseExitClick();
  void mSettingsQuestionsClick();
  // Every check item of "Astellungen": a mark the learner changed goes to the trainer.
  void mSettingsClick();
  void mSettingsProgressClick();
  void mSettingsProgressRemoveClick();
  void mHelpHelpClick();
  void mHelpAboutClick();
  void btAccAiguClick();
  void btAccGraveClick();
  void btTremaClick();
  void btAeClick();
  void btOeClick();
  void btUeClick();

  QLabel* laQuestion = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* edVerb = nullptr;
  QLineEdit* edVerbGe = nullptr;
  QLineEdit* edVerbFr = nullptr;
  QLabel* laConj = nullptr;
  QLineEdit* edConj = nullptr;
  QLineEdit* edAnswer = nullptr;
  QLineEdit* edEval = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* edQuestions = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* edCorrect = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* edFalse = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* edSuccess = nullptr;
  QPushButton* btAccAigu = nullptr;
  QPushButton* btAccGrave = nullptr;
  QPushButton* btTrema = nullptr;
  QPushButton* btAe = nullptr;
  QPushButton* btOe = nullptr;
  QPushButton* btUe = nullptr;
  QPushButton* btQuestion = nullptr;
  QLabel* laExplanation = nullptr;  // under the buttons, while mistakes are explained

  QMenu* mExercise = nullptr;
  QAction* mExerciseNew = nullptr;
  QAction* mExerciseConj = nullptr;
  QAction* mExerciseMistakes = nullptr;
  QAction* mExerciseRepeat = nullptr;
  QAction* mExerciseDue = nullptr;
  QAction* mExerciseProgress = nullptr;
  QAction* mExerciseExit = nullptr;
  QMenu* mSettings = nullptr;
  QAction* mSettingsQuestions = nullptr;
  QMenu* mSettingsTenses = nullptr;
  QAction* mSettingsTensesPP = nullptr;
  QAction* mSettingsTensesPC = nullptr;
  QAction* mSettingsTensesPQP = nullptr;
  QAction* mSettingsP100 = nullptr;
  QAction* mSettingsNoFrench = nullptr;
  QAction* mSettingsInfHide = nullptr;
  QAction* MenuItem1 = nullptr;
  QAction* mSettingsNoEN = nullptr;
  QAction* mSettingsExplain = nullptr;
  QAction* mSettingsEnglish = nullptr;
  QAction* mSettingsForgive = nullptr;
  QAction* mSettingsEnterAnswers = nullptr;
  QAction* mSettingsMoreVerbs = nullptr;
  QAction* mSettingsProgress = nullptr;
  QAction* mSettingsProgressRemove = nullptr;
  QMenu* mHelp = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;

  TAboutNotifier* pnAbout = nullptr;

  // A button and its handler.
  struct ButtonHandler {
    QPushButton* TfVerbes::*button;
    void (TfVerbes::*click)();
  };
  static const ButtonHandler kButtonHandlers[];

  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  // A slot that runs handler inside the error guard.
  std::function<void()> Guarded(void (TfVerbes::*handler)());

  // Applies what an act changed, in the order of the update's members, its messages
  // after the rest.
  void Show(const TrainerUpdate& update);
  void ShowQuiz(const QuizUpdate& update);
  // A message box of the exercise or of the progress, shown modally.
  void ShowMessage(const QuizMessage& message);
  QLineEdit* EditOf(QuizField field) const;
  // The check marks, and the explanation's line with them.
  void ShowSettings(const ExerciseSettings& settings);
  // The line of the explanation and the window's height that makes room for it.
  void ShowExplanationLine(bool shown);
  void SetQuestionCaption(const std::string& caption);
  // The letter on the accent key, at the end of the answer.
  void AppendToAnswer(const QPushButton* key);
  // The progress window, its button for removing the progress wired the first time.
  TfProgress& ProgressWindow();
  // The tick and the items that need a store.
  void ShowProgressState(const ProgressState& state);
  void ShowSummary(const ProgressSummary& summary, bool showWindow);
  // An open progress window's figures anew, once the verdict is drawn; asked for once
  // however many changes come before.
  void RefreshProgressWindowLater();
  void RefreshProgressWindow();

  Dialogs& dialogs_;
  Trainer& trainer_;
  OtherWindows& windows_;
  std::vector<QAction*> settingItems_;  // one per row of the settings' table
  bool progressWindowWired_ = false;
  bool refreshAsked_ = false;
};
