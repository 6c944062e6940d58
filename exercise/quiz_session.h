#pragma once
// The exercise of the quiz window, without the window: the settings, the counters, the
// question asked and its expected form, the verdict and the mark, the record of the
// mistakes and their repetition. Each step returns what the window must show, so that
// the rules of an exercise are tested without a display.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercise/answer_journal.h"
#include "exercise/exercise_record.h"
#include "exercise/exercise_settings.h"
#include "exercise/marking.h"
#include "exercise/question.h"
#include "exercise/quiz_message.h"
#include "exercise/repetition.h"
#include "exercise/uniform_random.h"
#include "lexicon/verb_lexicon.h"

inline constexpr const char* kAskCaption = "Fro";         // the next press asks a question
inline constexpr const char* kAnswerCaption = "Äntwert";  // the next press judges the answer

// The edits of the quiz window that a step writes.
enum class QuizField { Verb, German, French, Conj, Answer, Eval, Questions, Correct, Wrong, Mark };

// What one step changes in the window; what it does not name stays as it is. The
// window applies it in the order of the members, the messages last.
struct QuizUpdate {
  std::optional<std::string> QuestionLabel;              // laQuestion
  std::vector<std::pair<QuizField, std::string>> Texts;  // in this order; "" empties the edit
  std::optional<bool> VerdictWrong;                      // the verdict in red, else in the default colour
  // The kinds of mistake, or the other form a right answer is; the window reaches it
  // from the keyboard too.
  std::optional<std::string> VerdictToolTip;
  std::optional<std::string> Explanation;  // the line under the verdict; "" empties it
  // What the answer field and the button tell a screen reader: the question pending,
  // then its verdict.
  std::optional<std::string> AnswerDescription;
  std::optional<MarkColour> MarkBackground;
  bool FocusAnswer = false;
  std::optional<std::string> ButtonCaption;  // btQuestion
  bool RecordChanged = false;                // the review of the mistakes, and whether they can be repeated
  std::vector<QuizMessage> Messages;         // one modal box each, in this order
};

class QuizSession {
 public:
  // The lexicon is lent for the life of the session.
  QuizSession(UniformRandom& random, const VerbLexicon& lexicon);

  // The lexicon of the setting MoreVerbs, lent for the life of the session: the first
  // with the second list. Without one, the first alone is asked either way.
  void UseJoinedLexicon(const VerbLexicon& joined) { joined_ = &joined; }
  // What is drawn, repeated and looked up now, as the settings have it.
  const VerbLexicon& Lexicon() const { return settings_.MoreVerbs && joined_ ? *joined_ : first_; }

  // From now on every judged answer goes to journal before its verdict is returned,
  // but for an answer of blanks or nothing, which is no attempt at the form; null for
  // none.
  void KeepAnswersIn(AnswerJournal* journal) { journal_ = journal; }

  // Once the lexicon has been read: 20 questions, a new exercise, the generator seeded.
  // Never called when reading failed, so that exercise has no question to ask.
  QuizUpdate Start(std::uint32_t seed);

  // The button: asks the next question, or judges the typed answer to the pending one.
  QuizUpdate Press(const std::string& typed);
  // Enter in the answer field: the button's step when AnswerWithEnter is ticked, else
  // nothing; nothing either for an answer of blanks or nothing to a question asked, so
  // that an Enter too many never judges an answer not yet typed.
  QuizUpdate EnterInAnswer(const std::string& typed);
  // Enter in the answer field of a view where Enter always answers (the page): the
  // button's step, ticked or not, but for the Enter too many as above.
  QuizUpdate Submit(const std::string& typed);
  // At any moment; a pending question is dropped without being counted.
  QuizUpdate NewExercise();
  // A new exercise of the questions answered wrong in this one; as NewExercise().
  QuizUpdate RepeatMistakes();
  // A new exercise of these questions, in this order, then drawn ones up to at least 5;
  // as NewExercise(). The "Fehler" box instead when no question can be asked now.
  QuizUpdate StartPlanned(std::vector<Question> planned);
  // Settings remembered from an earlier run, taken before the learner's first act: the
  // check marks, and the number of questions, which the exercise not yet begun takes.
  // Without a lexicon only the check marks are taken: there is no exercise to shape.
  QuizUpdate Resume(const ExerciseSettings& settings);
  // New check marks. A change of the hidden infinitive empties the infinitive at once,
  // one of the gloss's language shows the question's gloss in it at once, one of
  // ExplainMistakes explains the verdict shown, or no longer; the others apply from
  // the next question or answer. A question asked stays as it was asked: unticking
  // MoreVerbs judges a pending one of the second list with its own extras.
  QuizUpdate ChangeSettings(const ExerciseSettings& settings);

  // The default of the input box for the number of questions.
  std::string QuestionSettingText() const;
  // What the learner typed there: nothing changes for an empty text, a number below 5
  // becomes 5. Throws std::invalid_argument ("\"x\" is an invalid integer") for anything
  // else but a 32-bit number. The running exercise keeps its length.
  void TakeQuestionSetting(const std::string& typed);

  const ExerciseSettings& Settings() const { return settings_; }
  const ExerciseRecord& Record() const { return record_; }
  // Whether the running exercise has a mistake to repeat.
  bool CanRepeat() const { return !record_.Mistakes().empty(); }

 private:
  QuizUpdate Reset(int newLength);
  // A new exercise that asks what repetition plans.
  QuizUpdate StartRepetition(Repetition repetition);
  QuizUpdate Ask();
  QuizUpdate Judge(const std::string& typed);
  // The "Fehler" box when no question can be asked now.
  std::optional<QuizMessage> NoQuestionMessage() const;
  // The gloss of the French field: French, or English when asked and given.
  std::string SecondGloss() const;
  // The explanation and the description of the verdict shown, as the settings have them.
  void DescribeVerdict(QuizUpdate& update) const;

  UniformRandom& random_;
  const VerbLexicon& first_;
  const VerbLexicon* joined_ = nullptr;
  ExerciseSettings settings_;
  int exerciseLength_ = 0;
  int questionNumber_ = 0;  // 0 before the first question, exerciseLength_ + 1 once over
  int correctCount_ = 0;
  int wrongCount_ = 0;
  bool asking_ = false;
  Question question_;                           // the pending or last question, with its expected form
  const VerbExtras* questionExtras_ = nullptr;  // of the lexicon question_ was asked from
  std::optional<JudgedAnswer> verdict_;         // the answer whose verdict is shown
  ExerciseRecord record_;
  Repetition repetition_;  // the questions the running exercise plans, if any
  AnswerJournal* journal_ = nullptr;
};
