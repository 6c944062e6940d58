#pragma once
// The quiz window, the main window of the program: a view of the exercise that its
// session runs. Each handler hands the learner's act to the session and shows what it
// returns; the check marks of the settings menu mirror the session's settings.

#include <QMainWindow>
#include <functional>
#include <string>

#include "exercise/quiz_session.h"
#include "exercise/uniform_random.h"
#include "lexicon/verb.h"
#include "lexicon/verb_extras.h"
#include "progress/learner_progress.h"
#include "ui/dialogs.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TAboutNotifier;
class TfConj;
class TfHelp;
class TfMistakes;
class TfProgress;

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
  // Every judged answer goes to progress, which keeps it only with the learner's consent.
  TfVerbes(Dialogs& dialogs, UniformRandom& random, LearnerProgress& progress);

  // The windows that the lookup writes into, the help command shows and the record of
  // the running exercise fills; handed in once they exist, which start-up leaves until
  // after this window's first frame.
  void AttachWindows(TfConj& conj, TfHelp& help, TfMistakes& mistakes);
  // A menu choice that needs those windows before they are handed in runs create,
  // which must build them and hand them in at once.
  void AttachWindowsOnDemand(std::function<void()> create);
  // The progress window, which window builds the first time it is needed.
  void AttachProgressWindow(std::function<TfProgress&()> window);

  // Once the first frame is drawn, and before the learner's first act, when a store
  // is there: a store whose tick is on is kept, and its settings are taken.
  void ResumeProgress();

  // The creation handler, once the lexicon has been read: 20 questions, a new exercise,
  // the generator seeded. Not called when reading failed: no question can be asked then.
  void FormCreate(TVerbs0 verbs, VerbExtras extras);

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
  // Every check item of "Astellungen": the marks become the session's settings.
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
  QAction* mSettingsProgress = nullptr;
  QAction* mSettingsProgressRemove = nullptr;
  QMenu* mHelp = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;

  TAboutNotifier* pnAbout = nullptr;

  // A check item of the menu and the setting it stands for.
  struct SettingItem {
    QAction* TfVerbes::*item;
    bool ExerciseSettings::*setting;
  };
  static const SettingItem kSettingItems[];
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

  // Applies what a step of the session changed, in the order of its members.
  void Show(const QuizUpdate& update);
  // A message box of the session or of the progress, shown modally.
  void ShowMessage(const QuizMessage& message);
  QLineEdit* EditOf(QuizField field) const;
  // The check marks, as the session's settings are, and the explanation's line with them.
  void ShowSettings();
  // The line of the explanation and the window's height that makes room for it.
  void ShowExplanationLine(bool shown);
  void SetQuestionCaption(const std::string& caption);
  // The letter on the accent key, at the end of the answer.
  void AppendToAnswer(const QPushButton* key);
  // Has the attached windows built now if they are not there yet.
  void NeedWindows();
  TfProgress& ProgressWindow();
  // The tick and the items that need a store, as the progress is kept now.
  void ShowProgressState();
  // What the learner must be told about the store, if anything.
  void TellProgressNotice();
  // After a step that may have written to the store.
  void AfterKeeping();
  // The figures of an open progress window, anew.
  void RefreshProgressWindow();
  // Minutes from UTC at the clock's time, for the local days of the figures.

  Dialogs& dialogs_;
  UniformRandom& random_;
  LearnerProgress& progress_;
  QuizSession session_;
  TfConj* conj_ = nullptr;
  TfHelp* help_ = nullptr;
  TfMistakes* mistakes_ = nullptr;
  std::function<void()> createWindows_;
  std::function<TfProgress&()> progressWindow_;
  TfProgress* progressWindowBuilt_ = nullptr;
};
