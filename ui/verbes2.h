#pragma once
// The quiz window: the main window of the program, owner of the lexicon and of the
// running exercise.

#include <QMainWindow>
#include <functional>
#include <string>

#include "exercise/exercise_record.h"
#include "exercise/question.h"
#include "exercise/repetition.h"
#include "exercise/uniform_random.h"
#include "lexicon/verb.h"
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

class TfVerbes final : public QMainWindow {
  Q_OBJECT

 public:
  TfVerbes(Dialogs& dialogs, UniformRandom& random);

  // The windows that the lookup writes into, the help command shows and the record of
  // the running exercise fills; handed in once they exist, which start-up leaves until
  // after this window's first frame.
  void AttachWindows(TfConj& conj, TfHelp& help, TfMistakes& mistakes);
  // A menu choice that needs those windows before they are handed in runs create,
  // which must build them and hand them in at once.
  void AttachWindowsOnDemand(std::function<void()> create);

  // Loads verbes.txt from the current directory, sets 20 questions, resets the
  // exercise and seeds the generator. A failed load throws and leaves the rest undone.
  void FormCreate();

 private:
  void btQuestionClick();
  void mExerciseNewClick();
  void mExerciseConjClick();
  void mExerciseMistakesClick();
  void mExerciseRepeatClick();
  void mExerciseExitClick();
  void mSettingsQuestionsClick();
  void mSettingsInfHideClick();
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

  QMenu* mExercise = nullptr;
  QAction* mExerciseNew = nullptr;
  QAction* mExerciseConj = nullptr;
  QAction* mExerciseMistakes = nullptr;
  QAction* mExerciseRepeat = nullptr;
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
  QMenu* mHelp = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;

  TAboutNotifier* pnAbout = nullptr;

  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  // A slot that runs handler inside the error guard.
  std::function<void()> Guarded(void (TfVerbes::*handler)());

  // Empties the fields and starts an exercise of NewLength questions.
  void ResetExercise(int NewLength);
  void AskQuestion();
  void CheckAnswer();
  // Judges and records the answer, and shows its mistakes in the tooltip of the verdict
  // and in the review window.
  JudgedAnswer RecordAnswer(const std::string& typed);
  // "Richteg!" or "Falsch! Richteg = ...", with the kinds of mistake when they are to be explained.
  std::string VerdictOf(const JudgedAnswer& answer) const;
  // Empties the record of the exercise and what shows it.
  void ForgetAnswers();
  void AppendToAnswer(const char* letter);
  void SetQuestionCaption(const std::string& caption);
  // The check marks of the settings menu, as the question step reads them.
  QuestionSettings CurrentQuestionSettings() const;
  // Has the attached windows built now if they are not there yet.
  void NeedWindows();

  Dialogs& dialogs_;
  UniformRandom& random_;
  TfConj* conj_ = nullptr;
  TfHelp* help_ = nullptr;
  TfMistakes* mistakes_ = nullptr;
  std::function<void()> createWindows_;

  int QuestionSetting = 0;  // for the next exercise
  int ExerciseLength = 0;
  int QuestionNumber = 0;  // 0 before the first question, ExerciseLength + 1 once over
  int CorrectCount = 0;
  int WrongCount = 0;
  std::string ExpectedAnswer;
  TVerbs0 Verbs;
  Question CurrentQuestion;  // the one ExpectedAnswer was built for
  ExerciseRecord record_;
  Repetition repetition_;  // the mistakes the running exercise repeats, if any
};

// The quiz window of the running program.
extern TfVerbes* fVerbes;
