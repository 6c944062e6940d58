/*
 * Runs an exercise as a small state machine and answers each event with a QuizUpdate holding what
 * the window has to change. Press alternates between Ask, which takes the next question from the
 * repetition, and Judge, which marks the typed answer, records it and renews the counts and the
 * mark; asking_ tells which is due. Starting over goes through Reset, which clears the counts, the
 * verdict, the record and the repetition, so a new repetition is put in place only after it. The
 * last verdict is kept so that a change of settings can word it anew.
 */
#include "quiz_session.h"

#include <algorithm>

#include "exercise/mistake_labels.h"
#include "exercise/question_setting.h"
#include "exercise/text_folding.h"

namespace {

// An answer of blanks or nothing.
bool IsNoAttempt(const std::string& typed) { return SplitAtBlanks(typed).empty(); }

}  // namespace

QuizSession::QuizSession(UniformRandom& random, const VerbLexicon& lexicon) : random_(random), first_(lexicon) {}

QuizUpdate QuizSession::Start(std::uint32_t seed) {
  settings_.QuestionSetting = 20;
  QuizUpdate update = Reset(settings_.QuestionSetting);
  // Seeded here and not in Reset, so an exercise begun later goes on with the same random
  // sequence.
  random_.Seed(seed);
  return update;
}

QuizUpdate QuizSession::Reset(int newLength) {
  exerciseLength_ = newLength;
  // The last question itself is left in question_; the number 0 says that none stands in the
  // window.
  questionNumber_ = 0;
  correctCount_ = 0;
  wrongCount_ = 0;
  asking_ = false;
  verdict_.reset();
  record_.Clear();
  repetition_.Clear();

  QuizUpdate update;
  update.QuestionLabel = kAskCaption;
  for (QuizField field : {QuizField::Verb, QuizField::German, QuizField::French, QuizField::Conj, QuizField::Answer,
                          QuizField::Eval, QuizField::Questions, QuizField::Correct, QuizField::Wrong, QuizField::Mark})
    update.Texts.emplace_back(field, "");
  update.VerdictToolTip = "";
  update.Explanation = "";
  update.AnswerDescription = "";
  update.MarkBackground = MarkColour::Cream;
  update.ButtonCaption = kAskCaption;
  update.RecordChanged = true;
  return update;
}

// An open question is judged on whatever was typed, blank or not; otherwise the text is ignored
// and the next question comes.
QuizUpdate QuizSession::Press(const std::string& typed) { return asking_ ? Judge(typed) : Ask(); }

QuizUpdate QuizSession::EnterInAnswer(const std::string& typed) {
  if (!settings_.AnswerWithEnter) return {};
  return Submit(typed);
}

QuizUpdate QuizSession::Submit(const std::string& typed) {
  // A blank answer leaves the question open here, where Press would judge it.
  if (asking_ && IsNoAttempt(typed)) return {};
  return Press(typed);
}

QuizUpdate QuizSession::NewExercise() { return Reset(settings_.QuestionSetting); }

QuizUpdate QuizSession::RepeatMistakes() {
  // Checked before anything is reset, so a refusal leaves the running exercise as it was.
  if (std::optional<QuizMessage> message = NoQuestionMessage()) {
    QuizUpdate update;
    update.Messages.push_back(std::move(*message));
    return update;
  }
  Repetition repetition;
  // Must be built before the reset in StartRepetition, which clears the record it is built from.
  repetition.Start(record_, Lexicon().Verbs, settings_.ForQuestions(), random_);
  return StartRepetition(std::move(repetition));
}

QuizUpdate QuizSession::StartPlanned(std::vector<Question> planned) {
  if (std::optional<QuizMessage> message = NoQuestionMessage()) {
    QuizUpdate update;
    update.Messages.push_back(std::move(*message));
    return update;
  }
  Repetition repetition;
  repetition.Plan(std::move(planned));
  return StartRepetition(std::move(repetition));
}

QuizUpdate QuizSession::StartRepetition(Repetition repetition) {
  // The length is read before the repetition is moved away, and the member is assigned after
  // Reset, which would clear it again.
  QuizUpdate update = Reset(repetition.ExerciseLength());
  repetition_ = std::move(repetition);
  return update;
}

QuizUpdate QuizSession::Resume(const ExerciseSettings& settings) {
  // Read before ChangeSettings overwrites it: 0 means that Start has not run, and then the number
  // in the new settings is not taken over.
  const int questionSetting = settings_.QuestionSetting;
  QuizUpdate update = ChangeSettings(settings);
  if (questionSetting == 0) {
    settings_.QuestionSetting = 0;  // never started
    return update;
  }
  settings_.QuestionSetting = std::max(settings.QuestionSetting, kLeastExerciseLength);
  // Otherwise the exercise has not begun, and the reset gives it the new length at once.
  if (questionNumber_ != 0 || asking_) return update;  // begun after all: it keeps its length
  return Reset(settings_.QuestionSetting);
}

std::optional<QuizMessage> QuizSession::NoQuestionMessage() const {
  const std::optional<NoQuestion> reason = WhyNoQuestion(Lexicon().Verbs, settings_.ForQuestions());
  if (!reason) return std::nullopt;
  return QuizMessage{
      "Fehler",
      *reason == NoQuestion::NoTense ? "Et ass keng Verbzäit ausgewielt!" : "Et gëtt kee Verb, dat gefrot ka ginn!",
      QuizMessageKind::Error};
}

QuizUpdate QuizSession::Ask() {
  QuizUpdate update;
  if (questionNumber_ >= exerciseLength_) return update;  // over, or never set up
  if (std::optional<QuizMessage> message = NoQuestionMessage()) {
    update.Messages.push_back(std::move(*message));
    return update;
  }

  // Counted up only after the checks above, so a press that is refused uses up no question.
  ++questionNumber_;
  update.QuestionLabel = QuestionCaption(questionNumber_, exerciseLength_);
  // The result is dereferenced on the strength of NoQuestionMessage, which has just found that
  // these verbs and settings allow a question.
  question_ = *repetition_.Next(questionNumber_, Lexicon().Verbs, settings_.ForQuestions(), random_);
  // Kept with the question, so that judging and the gloss go on with the extras in use when it was
  // asked. They have to outlive the question, and SecondGloss below already reads them.
  questionExtras_ = &Lexicon().Extras;
  // A hidden infinitive is already empty: the reset and the setting empty it.
  if (!settings_.HideInfinitive) update.Texts.emplace_back(QuizField::Verb, question_.Infinitive);
  update.Texts.emplace_back(QuizField::German, question_.German);
  update.Texts.emplace_back(QuizField::French, SecondGloss());
  update.Texts.emplace_back(QuizField::Conj, question_.Description);
  update.Texts.emplace_back(QuizField::Answer, "");
  update.Texts.emplace_back(QuizField::Eval, "");
  update.VerdictToolTip = "";  // the kinds of mistake go with the verdict
  update.Explanation = "";
  // The question as the window shows it, read in the order of its fields.
  std::string description;
  // The comparison relies on the order of the QuizField values: those up to Conj belong to the
  // question. A hidden infinitive is not among the texts and so is not given away here, and an
  // empty gloss leaves no stray comma.
  for (const auto& [field, text] : update.Texts)
    if (field <= QuizField::Conj && !text.empty()) description += ", " + text;
  update.AnswerDescription = *update.QuestionLabel + description;
  update.FocusAnswer = true;
  update.ButtonCaption = kAnswerCaption;
  asking_ = true;
  verdict_.reset();
  return update;
}

QuizUpdate QuizSession::Judge(const std::string& typed) {
  AnswerAllowances allowances;
  allowances.BlanksAndCapitals = settings_.ForgiveBlanksAndCapitals;
  const JudgedAnswer answer = JudgeAnswer(questionNumber_, question_, typed, *questionExtras_, allowances);
  record_.Add(answer);
  // A blank answer counts in the exercise and its record, but is not kept in the journal.
  if (journal_ && !IsNoAttempt(typed)) journal_->Keep(answer);
  // The condition picks the counter itself, so exactly one of the two goes up.
  ++(answer.Right ? correctCount_ : wrongCount_);
  asking_ = false;

  // Stored before DescribeVerdict, which reads it, and kept until the next question or reset.
  verdict_ = answer;

  QuizUpdate update;
  update.Texts.emplace_back(QuizField::Eval, VerdictText(answer.Right, question_.ExpectedAnswer));
  update.VerdictWrong = !answer.Right;
  update.VerdictToolTip = VerdictTooltip(answer);
  DescribeVerdict(update);
  update.Texts.emplace_back(QuizField::Questions, std::to_string(questionNumber_));
  update.Texts.emplace_back(QuizField::Correct, std::to_string(correctCount_));
  update.Texts.emplace_back(QuizField::Wrong, std::to_string(wrongCount_));
  const int maximum = MarkMaximum(settings_.OutOf100);
  // The mark is taken over the questions answered so far, not the whole exercise: 7 right of 10 at
  // a maximum of 60 give 42, which is 70 % and lime.
  const int mark = RunningMark(correctCount_, questionNumber_, maximum);
  update.Texts.emplace_back(QuizField::Mark, std::to_string(mark));
  update.MarkBackground = ColourOfMark(mark, maximum);
  update.ButtonCaption = kAskCaption;
  update.RecordChanged = true;
  // Comes last because the texts and the mark above need the number of the question just answered.
  if (questionNumber_ == exerciseLength_) {
    update.Messages.push_back(
        QuizMessage{"Lëtzebuergesch Verben", "Enn vum Exercice...", QuizMessageKind::Information});
    // The box is modal: nothing can be pressed before it is closed.
    ++questionNumber_;
  }
  return update;
}

// Explained, a right answer says what its tooltip says: the other form it is, what was
// not counted.
void QuizSession::DescribeVerdict(QuizUpdate& update) const {
  const std::string verdict = VerdictText(verdict_->Right, verdict_->Asked.ExpectedAnswer);
  // The explanation is empty as well for a right answer in the expected form, whose tooltip is
  // empty; the verdict then stands alone.
  const std::string explanation = !settings_.ExplainMistakes ? ""
                                  : verdict_->Right          ? VerdictTooltip(*verdict_)
                                                             : Explanation(verdict_->Mistake);
  update.Explanation = explanation;
  update.AnswerDescription = explanation.empty() ? verdict : verdict + ". " + explanation;
}

QuizUpdate QuizSession::ChangeSettings(const ExerciseSettings& settings) {
  QuizUpdate update;
  // Both directions empty the field: an infinitive that is no longer hidden appears with the next
  // question.
  if (settings.HideInfinitive != settings_.HideInfinitive) update.Texts.emplace_back(QuizField::Verb, "");
  const bool glossChanged = settings.EnglishGlosses != settings_.EnglishGlosses;
  const bool explainChanged = settings.ExplainMistakes != settings_.ExplainMistakes;
  // The old values had to be compared before this line; SecondGloss and DescribeVerdict below read
  // the new ones.
  settings_ = settings;
  // A question stands in the window from the first one asked until the next reset.
  if (glossChanged && questionNumber_ > 0) update.Texts.emplace_back(QuizField::French, SecondGloss());
  if (explainChanged && verdict_) DescribeVerdict(update);
  return update;
}

std::string QuizSession::SecondGloss() const {
  // Follows the pointer that Ask sets, so a question must have been asked before; ChangeSettings
  // makes sure of it by the question number. Without an English gloss the French one is shown.
  if (settings_.EnglishGlosses)
    if (const TVerbExtras* extras = FindVerbExtras(*questionExtras_, question_.Verb.Infinitive);
        extras && !extras->English.empty())
      return extras->English;
  return question_.French;
}

std::string QuizSession::QuestionSettingText() const { return std::to_string(settings_.QuestionSetting); }

// The running exercise keeps its length; the new number counts from the next NewExercise. An
// invalid text throws out of here with the setting unchanged, and an empty one changes nothing.
void QuizSession::TakeQuestionSetting(const std::string& typed) {
  if (const std::optional<int> setting = QuestionSettingFromInput(typed)) settings_.QuestionSetting = *setting;
}
