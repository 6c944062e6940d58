/*
 * Drives a QuizSession with scripted draws and typed answers and checks the updates it hands back.
 * Quiz bundles the random source, the lexicon, the session and a Screen: Ask scripts draws and
 * presses the button, Answer presses it with text, and the returned QuizUpdate is merged into the
 * Screen that the expectations read. One button both asks and judges, so a pending question has to
 * be answered, or dropped by a new exercise, before the next can be asked. Where a test must know
 * what an update leaves out, it inspects the raw QuizUpdate. Draws run in the order verb, tense,
 * number, person, gender, and stop early when the form needs no more.
 */
#include "exercise/quiz_session.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

#include "lexicon/verb_list.h"
#include "tests/support/asked_form.h"
#include "tests/support/fixture_line.h"
#include "tests/support/question_draws.h"
#include "tests/support/scripted_random.h"

namespace {

// No participle is passed for this verb, and the tests expect "gekaaft" for it. Verbs such as goen
// and héieren carry theirs as an extra last argument.
const TVerb0 kafen = ParseVerbLine(FixtureLine("kafen", "--  H- T", "kaufen", "acheter"));
const TVerb0 halen = ParseVerbLine(FixtureLine("halen", "-A  H- N", "halten", "tenir"));
// This verb and the next are impersonal: after the verb and the tense nothing more is drawn, and
// the person is the neuter third singular.
const TVerb0 reenen = ParseVerbLine(FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir"));
const TVerb0 schneien = ParseVerbLine(FixtureLine("schneien", "i-  H- T", "schneien", "neiger"));
// This verb, héieren and léieren share the ending that NoFrenchVerbs goes by, so a lexicon holding
// nothing else leaves no verb to ask once that setting is ticked.
const TVerb0 studeieren = ParseVerbLine(FixtureLine("studéieren", "--  H- t", "studieren", "étudier"));
const TVerb0 heieren = ParseVerbLine(FixtureLine("héieren", "--  H- I", "hören", "entendre", "héieren"));
const TVerb0 leieren = ParseVerbLine(FixtureLine("léieren", "--  H- t", "lernen", "apprendre"));
const TVerb0 waeschen = ParseVerbLine(FixtureLine("wäschen", "PA  H- N", "waschen", "laver"));
// Its Perfekt is "ech si gaangen" where kafen has "ech hu gekaaft", which lets a test type the
// wrong auxiliary with a right participle.
const TVerb0 goen = ParseVerbLine(FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen"));
const TVerb0 iergeren = ParseVerbLine(FixtureLine("iergeren", "PA  H- T", "ärgern (sich)", "se fâcher"));
// The tests expect the participle "opgemaacht", with "ge" where the hyphen stands. It begins with
// a vowel, so the auxiliary before it keeps its n: "si hunn opgemaacht", but "ech hu gekaaft".
const TVerb0 opmaachen = ParseVerbLine(FixtureLine("op-maachen", "--  HS T", "öffnen", "ouvrir"));

// Arrives together with the verdict on the last answer, not on a later press.
const QuizMessage kEnd{"Lëtzebuergesch Verben", "Enn vum Exercice...", QuizMessageKind::Information};
const QuizMessage kNoTense{"Fehler", "Et ass keng Verbzäit ausgewielt!", QuizMessageKind::Error};
// Expected in two situations: NoFrenchVerbs rules out the whole list, or the lexicon holds no
// verb.
const QuizMessage kNoVerb{"Fehler", "Et gëtt kee Verb, dat gefrot ka ginn!", QuizMessageKind::Error};

// The quiz window as the updates leave it: what a learner would read.
struct Screen {
  // Holds the fields written so far; a field no update has touched has no entry and reads as empty
  // through operator[].
  std::map<QuizField, std::string> texts;
  std::string label = "Fro", button = "Fro", toolTip, explanation, answerDescription;
  // Separate from the verdict text, because the update carries the two independently.
  bool verdictWrong = false;
  MarkColour mark = MarkColour::Cream;
  std::vector<QuizMessage> messages;
  bool focusInAnswer = false;

  // Merges one update into what is shown. An optional that is not set leaves the old value
  // standing, which is how a test sees that something stayed on the screen; an optional holding an
  // empty string clears it.
  void Apply(const QuizUpdate& update) {
    if (update.QuestionLabel) label = *update.QuestionLabel;
    for (const auto& [field, text] : update.Texts) texts[field] = text;
    if (update.VerdictWrong) verdictWrong = *update.VerdictWrong;
    if (update.VerdictToolTip) toolTip = *update.VerdictToolTip;
    if (update.Explanation) explanation = *update.Explanation;
    if (update.AnswerDescription) answerDescription = *update.AnswerDescription;
    if (update.MarkBackground) mark = *update.MarkBackground;
    // Stays true once an update has asked for the focus; nothing in Screen sets it back.
    focusInAnswer = focusInAnswer || update.FocusAnswer;
    if (update.ButtonCaption) button = *update.ButtonCaption;
    // Messages are appended, not replaced, so a message box that no test expected is still there
    // at the next TakeMessages.
    messages.insert(messages.end(), update.Messages.begin(), update.Messages.end());
  }
  // Looks the field up without inserting it, so reading never alters texts and two snapshots of
  // the map can be compared. A field never written and one written as empty both give "".
  std::string operator[](QuizField field) const {
    const auto found = texts.find(field);
    return found == texts.end() ? "" : found->second;
  }
  // Hands over the messages and leaves the list empty, so a check sees what came since the
  // previous call. A second call in a row returns nothing.
  std::vector<QuizMessage> TakeMessages() { return std::exchange(messages, {}); }
};

// A session started on a lexicon, with scripted draws, and the screen it shows.
class Quiz {
 public:
  // Members are initialised in the order they are declared, not as listed here, so random and
  // lexicon have to stay declared before session, which is built from them. The seed 7 is
  // arbitrary, since the draws come from the script.
  explicit Quiz(TVerbs0 verbs, VerbExtras extras = {})
      : lexicon{std::move(verbs), std::move(extras)}, session(random, lexicon) {
    screen.Apply(session.Start(7));
  }
  // As after a lexicon that could not be read: never started.
  Quiz() : session(random, lexicon) {}

  // Asks the next question with these draws.
  void Ask(const std::vector<int>& draws) {
    // The script must be in place before the press, because the session draws while it handles
    // Press. With a question still pending, the same press would judge the empty text as an
    // answer.
    random.Script(draws);
    screen.Apply(session.Press(""));
  }
  void Answer(const std::string& typed) { screen.Apply(session.Press(typed)); }
  void AskAndAnswer(const std::vector<int>& draws, const std::string& typed) {
    Ask(draws);
    Answer(typed);
  }
  // Changes one setting, picked by a pointer to member. It starts from the session's current
  // settings because ChangeSettings takes the whole struct; a fresh struct would reset the others.
  void Change(bool ExerciseSettings::*setting, bool value) {
    ExerciseSettings settings = session.Settings();
    settings.*setting = value;
    screen.Apply(session.ChangeSettings(settings));
  }
  // Sends three separate changes, so the session may pass through a state with no tense ticked.
  // That brings up no message, as the refusal comes when a question is asked.
  void Tenses(bool participle, bool perfekt, bool plusquamperfekt) {
    Change(&ExerciseSettings::AskParticiple, participle);
    Change(&ExerciseSettings::AskPerfekt, perfekt);
    Change(&ExerciseSettings::AskPlusquamperfekt, plusquamperfekt);
  }
  // The typed number counts from the next exercise, so a new one is begun right away; this drops a
  // running exercise and its counters. Text that is no number throws std::invalid_argument before
  // the new exercise is reached.
  void SetQuestions(const std::string& typed) {
    session.TakeQuestionSetting(typed);
    screen.Apply(session.NewExercise());
  }

  // Keep random and lexicon above session: the session is constructed from both and draws from
  // this same random, whose Script and Bounds the tests use.
  ScriptedRandom random;
  VerbLexicon lexicon;
  QuizSession session;
  Screen screen;
};

// The order matters: the Start test compares it, element by element, with the order in which the
// update empties the fields.
const std::vector<QuizField> kAllFields = {
    QuizField::Verb, QuizField::German,    QuizField::French,  QuizField::Conj,  QuizField::Answer,
    QuizField::Eval, QuizField::Questions, QuizField::Correct, QuizField::Wrong, QuizField::Mark};

TEST(QuizSession, StartEmptiesEveryFieldAndSeedsOnce) {
  ScriptedRandom random;
  const VerbLexicon lexicon{{kafen}, {}};
  // Built without Quiz, whose constructor would call Start itself and merge the update away. Here
  // the raw update and the recorded seed are needed.
  QuizSession session(random, lexicon);
  const QuizUpdate update = session.Start(1234);
  EXPECT_EQ(random.Seeds(), std::vector<std::uint32_t>{1234});
  // Comparing an optional with a value fails when the optional is not set, so this also proves
  // that the update carries the label.
  EXPECT_EQ(update.QuestionLabel, "Fro");
  EXPECT_EQ(update.ButtonCaption, "Fro");
  std::vector<QuizField> emptied;
  for (const auto& [field, text] : update.Texts) {
    EXPECT_EQ(text, "");
    emptied.push_back(field);
  }
  EXPECT_EQ(emptied, kAllFields);  // in the order of the layout
  EXPECT_EQ(update.MarkBackground, MarkColour::Cream);
  EXPECT_TRUE(update.Messages.empty());
  EXPECT_EQ(session.QuestionSettingText(), "20");
  const ExerciseSettings settings = session.Settings();
  EXPECT_FALSE(settings.AskParticiple);
  EXPECT_TRUE(settings.AskPerfekt);
  EXPECT_TRUE(settings.AskPlusquamperfekt);
  // Joined by "or", so a single setting that starts out ticked fails the line.
  EXPECT_FALSE(settings.OutOf100 || settings.NoFrenchVerbs || settings.HideInfinitive || settings.NoEnEndings ||
               settings.ExplainMistakes || settings.EnglishGlosses || settings.ForgiveBlanksAndCapitals ||
               settings.AnswerWithEnter);
}

TEST(QuizSession, AWholeExerciseOfFiveEndsOnceAndThenAsksNothing) {
  Quiz quiz({kafen});
  quiz.SetQuestions("5");
  struct Step {
    std::vector<int> draws;
    std::string conj, typed, eval, questions, correct, wrong, mark;
    MarkColour colour;
  };
  // The draws {0, 2, 1, 1} read: verb 0, tense 2 (Plusquamperfekt), plural, second person. A third
  // person singular takes a fifth draw for m, f or n. The mark is 60 times right answers over
  // answers given: 1 of 2 is 30, 1 of 3 is 20, 3 of 5 is 36. The second answer is wrong merely for
  // its trailing blank.
  const Step steps[] = {
      {kPerfektFirstSingular, "Perfekt (1. Pers. singulier)", "ech hu gekaaft", "Richteg!", "1", "1", "0", "60",
       MarkColour::Lime},
      {{0, 2, 1, 1},
       "Plusquamperfekt (2. Pers. pluriel)",
       "dir hat gekaaft ",
       "Falsch! Richteg = dir hat gekaaft",
       "2",
       "1",
       "1",
       "30",
       MarkColour::Yellow},
      {{0, 1, 0, 2, 1},
       "Perfekt (3. Pers. singulier, f)",
       "",
       "Falsch! Richteg = si huet gekaaft",
       "3",
       "1",
       "2",
       "20",
       MarkColour::Red},
      {{0, 1, 1, 1},
       "Perfekt (2. Pers. pluriel)",
       "dir hutt gekaaft",
       "Richteg!",
       "4",
       "2",
       "2",
       "30",
       MarkColour::Yellow},
      {{0, 1, 0, 2, 2},
       "Perfekt (3. Pers. singulier, n)",
       "hatt huet gekaaft",
       "Richteg!",
       "5",
       "3",
       "2",
       "36",
       MarkColour::Lime},
  };
  int number = 0;
  for (const Step& step : steps) {
    quiz.Ask(step.draws);
    ++number;
    EXPECT_EQ(quiz.screen.label, "Fro " + std::to_string(number) + " / 5");
    EXPECT_EQ(quiz.screen.button, "Äntwert");
    EXPECT_EQ(quiz.screen[QuizField::Verb], "kafen");
    EXPECT_EQ(quiz.screen[QuizField::German], "kaufen");
    EXPECT_EQ(quiz.screen[QuizField::French], "acheter");
    EXPECT_EQ(quiz.screen[QuizField::Conj], step.conj);
    // Asking clears the previous verdict, so from the second question on this would show an old
    // one left standing.
    EXPECT_EQ(quiz.screen[QuizField::Eval], "");
    EXPECT_TRUE(quiz.screen.focusInAnswer);
    quiz.Answer(step.typed);
    EXPECT_EQ(quiz.screen[QuizField::Eval], step.eval);
    // The flag must agree with the text: it is set exactly for verdicts other than "Richteg!".
    EXPECT_EQ(quiz.screen.verdictWrong, step.eval != "Richteg!");
    EXPECT_EQ(quiz.screen[QuizField::Questions], step.questions);
    EXPECT_EQ(quiz.screen[QuizField::Correct], step.correct);
    EXPECT_EQ(quiz.screen[QuizField::Wrong], step.wrong);
    EXPECT_EQ(quiz.screen[QuizField::Mark], step.mark);
    EXPECT_EQ(quiz.screen.mark, step.colour);
    EXPECT_EQ(quiz.screen.button, "Fro");
    // The end message has to come with the fifth verdict and with no earlier one. Taking the
    // messages in each round keeps the rounds apart.
    EXPECT_EQ(quiz.screen.TakeMessages(), number == 5 ? std::vector<QuizMessage>{kEnd} : std::vector<QuizMessage>{});
  }
  // Over, past the end once the box is closed: presses change nothing and draw nothing, unticked tenses included.
  const Screen over = quiz.screen;
  quiz.Answer("");
  quiz.Answer("");
  // In a running exercise a press with no tense ticked gives kNoTense. Here it must not, so the
  // end of the exercise has to be checked before the tenses.
  quiz.Tenses(false, false, false);
  quiz.Answer("");
  EXPECT_TRUE(quiz.screen.TakeMessages().empty());
  EXPECT_EQ(quiz.screen.texts, over.texts);
  EXPECT_EQ(quiz.screen.label, "Fro 5 / 5");
  EXPECT_TRUE(quiz.random.AllUsed());
}

TEST(QuizSession, TheRunningMarkRoundsHalfToEvenAndTakesItsColour) {
  struct Case {
    const char* answers;  // R right, W wrong
    bool outOf100;
    const char* mark;
    MarkColour colour;
  };
  // Kept in a named string because a case below stores its c_str pointer, which stays valid only
  // while this string lives.
  const std::string many49 = std::string(24, 'R') + std::string(25, 'W');
  // Halves go to the even neighbour: 1 of 8 is 7.5 and gives 8, 3 of 8 is 22.5 and gives 22. With
  // 23 of 40 out of 100, multiplying before dividing would reach 57.5 exactly and round to 58; the
  // expected 57 needs the fraction 0.575 first, which binary floating point cannot hold exactly.
  // Out of 60 the colour turns yellow at 30 and lime at 36, out of 100 at 50 and 60.
  const Case cases[] = {
      {"R", false, "60", MarkColour::Lime},
      {"W", false, "0", MarkColour::Red},
      {"R", true, "100", MarkColour::Lime},
      {"RRRW", false, "45", MarkColour::Lime},  // over the questions asked, not the exercise's 60
      {"RRRWW", false, "36", MarkColour::Lime},
      {"RRRRRRRWWWWW", false, "35", MarkColour::Yellow},
      {"RW", false, "30", MarkColour::Yellow},
      {"RRRRRRRRRRRRWWWWWWWWWWWWW", false, "29", MarkColour::Red},
      {"RWWWWWWW", false, "8", MarkColour::Red},                                     // 7.5
      {"RRRWWWWW", false, "22", MarkColour::Red},                                    // 22.5
      {"RRRRRWWW", false, "38", MarkColour::Lime},                                   // 37.5
      {"RRRRRRRRRRRRRRRRRRRRRRRWWWWWWWWWWWWWWWWW", true, "57", MarkColour::Yellow},  // 23 of 40: just below 57.5
      {"RRRWW", true, "60", MarkColour::Lime},
      {"RRRRRRRRRRWWWWWWW", true, "59", MarkColour::Yellow},
      {"RW", true, "50", MarkColour::Yellow},
      {many49.c_str(), true, "49", MarkColour::Red},
  };
  for (const Case& c : cases) {
    Quiz quiz({kafen});
    // Longer than the longest case, 49 answers, so that no exercise ends halfway and ignores the
    // remaining answers.
    quiz.SetQuestions("60");
    // The scale is set before the first answer, because changing it later does not rewrite a mark
    // already shown.
    quiz.Change(&ExerciseSettings::OutOf100, c.outOf100);
    for (const char* answer = c.answers; *answer; ++answer)
      quiz.AskAndAnswer(kPerfektFirstSingular, *answer == 'R' ? "ech hu gekaaft" : "falsch");
    EXPECT_EQ(quiz.screen[QuizField::Mark], c.mark) << c.answers;
    EXPECT_EQ(quiz.screen.mark, c.colour) << c.answers;
  }
}

TEST(QuizSession, TheScaleMarksTheNextAnswerFromTheSameCounters) {
  Quiz quiz({kafen});
  quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
  quiz.AskAndAnswer(kPerfektFirstSingular, "falsch");
  EXPECT_EQ(quiz.screen[QuizField::Mark], "30");
  quiz.Change(&ExerciseSettings::OutOf100, true);
  EXPECT_EQ(quiz.screen[QuizField::Mark], "30");  // not recomputed at the toggle
  quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
  // Two right of three give 66.7 out of 100, rounded to 67. The counters carry over from before
  // the change; only the scale is new.
  EXPECT_EQ(quiz.screen[QuizField::Mark], "67");
}

TEST(QuizSession, ANewExerciseDropsThePendingQuestionUncounted) {
  Quiz quiz({kafen});
  quiz.AskAndAnswer(kPerfektFirstSingular, "falsch");
  // Leaves a question pending on top of a recorded mistake, so that NewExercise has both to
  // discard.
  quiz.Ask(kPerfektFirstSingular);
  quiz.screen.Apply(quiz.session.NewExercise());
  EXPECT_EQ(quiz.screen.label, "Fro");
  EXPECT_EQ(quiz.screen.button, "Fro");
  for (QuizField field : kAllFields) EXPECT_EQ(quiz.screen[field], "");
  EXPECT_EQ(quiz.screen.mark, MarkColour::Cream);
  // The earlier wrong answer belonged to the old exercise, and the record starts again with the
  // new one.
  EXPECT_FALSE(quiz.session.CanRepeat());
  quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 20");
  EXPECT_EQ(quiz.screen[QuizField::Questions], "1");
  EXPECT_EQ(quiz.screen[QuizField::Correct], "1");
  // Zero proves two things: the old mistake is gone, and the dropped question was not counted as a
  // wrong answer.
  EXPECT_EQ(quiz.screen[QuizField::Wrong], "0");
  EXPECT_EQ(quiz.screen[QuizField::Mark], "60");
}

TEST(QuizSession, TheNumberOfQuestionsAppliesFromTheNextExercise) {
  struct Case {
    const char* typed;
    const char* error;  // of the conversion, or empty
    int length;         // of the next exercise
  };
  // Numbers below 5 are raised to 5, negative ones included, and leading blanks are accepted.
  // 2147483648 is one more than a signed 32-bit integer can hold and is refused like a word. Empty
  // text is no error and keeps the 20, as refused input does.
  const Case cases[] = {
      {"7", "", 7},
      {"3", "", 5},
      {"-12", "", 5},
      {"  30", "", 30},
      {"abc", "\"abc\" is an invalid integer", 20},
      {"12x", "\"12x\" is an invalid integer", 20},
      {"2147483648", "\"2147483648\" is an invalid integer", 20},
      {"", "", 20},
      {"20", "", 20},  // what cancelling the box returns
  };
  for (const Case& c : cases) {
    Quiz quiz({kafen});
    // One answer first, so that an exercise is really running when the setting changes and its
    // length can be seen to hold.
    quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
    std::string error;
    try {
      quiz.session.TakeQuestionSetting(c.typed);
    } catch (const std::invalid_argument& e) {
      error = e.what();
    }
    // Compares the exact text of the exception; an empty string stands for a conversion that did
    // not throw.
    EXPECT_EQ(error, c.error) << c.typed;
    quiz.Ask(kPerfektFirstSingular);
    EXPECT_EQ(quiz.screen.label, "Fro 2 / 20") << c.typed;  // the running exercise keeps its length
    quiz.screen.Apply(quiz.session.NewExercise());
    quiz.Ask(kPerfektFirstSingular);
    EXPECT_EQ(quiz.screen.label, "Fro 1 / " + std::to_string(c.length)) << c.typed;
    EXPECT_EQ(quiz.session.QuestionSettingText(), std::to_string(c.length)) << c.typed;
  }
}

TEST(QuizSession, NoTenseTickedRefusesToAskAndChangesNothing) {
  Quiz quiz({kafen});
  quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
  quiz.Tenses(false, false, false);
  // Copied after the tenses are unticked, so the comparison below concerns the refused press
  // alone.
  const Screen before = quiz.screen;
  quiz.Answer("");
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kNoTense});
  EXPECT_EQ(quiz.screen.texts, before.texts);
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 20");
  EXPECT_EQ(quiz.screen.button, "Fro");
  // The refused press had no draws scripted, so the refusal must come before the session draws.
  EXPECT_TRUE(quiz.random.AllUsed());
  // The tense is drawn again until it is one of those ticked.
  quiz.Change(&ExerciseSettings::AskParticiple, true);
  // Verb 0, then tenses 1 and 2, which are not ticked and are thrown away, then 0, the Partizip. A
  // participle needs no number or person, so the draws end there.
  quiz.Ask({0, 1, 2, 0});
  EXPECT_TRUE(quiz.screen.TakeMessages().empty());
  EXPECT_EQ(quiz.screen.label, "Fro 2 / 20");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Partizip");
  EXPECT_TRUE(quiz.random.AllUsed());
}

// What each question asks and which answers count as right.
TEST(QuizSession, QuestionsAskWhatTheSettingsAllow) {
  struct Step {
    std::vector<int> draws;
    std::string verb, conj, typed, eval;
  };
  // The five flags are, in order, the three tenses, then NoFrenchVerbs and NoEnEndings. The steps
  // of a case run in one session, so they also share one exercise.
  struct Case {
    const char* name;
    TVerbs0 verbs;
    bool participle, perfekt, plusquamperfekt, noFrench, noEn;
    std::vector<Step> steps;
  };
  // "eis" and "et" count as right although the program itself shows "äis" and "ët". In the case
  // without -éieren verbs, draws 0, 1 and 2 are rejected, 3 is kafen, and 1, 0, 0 give the Perfekt
  // in the first person singular. The bytes \xCC\x88 are a combining diaeresis in UTF-8: "a"
  // followed by it looks like "ä" but differs byte for byte, and is judged wrong.
  const Case cases[] = {
      {"participle only",
       {kafen},
       true,
       false,
       false,
       false,
       false,
       {{kParticiple, "kafen", "Partizip", "gekaaft", "Richteg!"},
        {kParticiple, "kafen", "Partizip", "gekaaft", "Richteg!"}}},
      // No number, person or gender is drawn for an impersonal verb.
      {"impersonal",
       {reenen, schneien},
       true,
       true,
       true,
       false,
       false,
       {{{0, 1}, "reenen", "Perfekt (3. Pers. singulier, n)", "ët huet gereent", "Richteg!"},
        {{0, 2}, "reenen", "Plusquamperfekt (3. Pers. singulier, n)", "ët hat gereent", "Richteg!"},
        {{1, 1}, "schneien", "Perfekt (3. Pers. singulier, n)", "ët huet geschneit", "Richteg!"},
        {{1, 2}, "schneien", "Plusquamperfekt (3. Pers. singulier, n)", "ët hat geschneit", "Richteg!"},
        {{0, 0}, "reenen", "Partizip", "gereent", "Richteg!"}}},
      {"official spellings of the pronouns",
       {waeschen, reenen},
       false,
       true,
       true,
       false,
       false,
       {{{0, 1, 1, 0}, "sech wäschen", "Perfekt (1. Pers. pluriel)", "mir hunn eis gewäschen", "Richteg!"},
        {{1, 2}, "reenen", "Plusquamperfekt (3. Pers. singulier, n)", "et hat gereent", "Richteg!"},
        {{0, 1, 1, 0},
         "sech wäschen",
         "Perfekt (1. Pers. pluriel)",
         "mir hunn eis gewascht",
         "Falsch! Richteg = mir hunn äis gewäschen"}}},
      // Redrawn while the verb ends in -éieren, héieren included.
      {"no -éieren verbs",
       {studeieren, heieren, leieren, kafen},
       false,
       true,
       true,
       true,
       false,
       {{{0, 1, 2, 3, 1, 0, 0}, "kafen", "Perfekt (1. Pers. singulier)", "ech hu gekaaft", "Richteg!"}}},
      {"-éieren verbs",
       {studeieren, heieren, leieren, kafen},
       false,
       true,
       true,
       false,
       false,
       {{{1, 1, 0, 0}, "héieren", "Perfekt (1. Pers. singulier)", "ech hunn héieren", "Richteg!"}}},
      {"-en dropped",
       {halen},
       true,
       false,
       false,
       false,
       true,
       {{kParticiple, "halen", "Partizip", "gehalt", "Falsch! Richteg = gehal"}}},
      {"trailing blank, capital, combining diaeresis and empty answers are wrong",
       {kafen, iergeren},
       false,
       true,
       false,
       false,
       false,
       {{kPerfektFirstSingular, "kafen", "Perfekt (1. Pers. singulier)", "ech hu gekaaft ",
         "Falsch! Richteg = ech hu gekaaft"},
        {kPerfektFirstSingular, "kafen", "Perfekt (1. Pers. singulier)", "Ech hu gekaaft",
         "Falsch! Richteg = ech hu gekaaft"},
        {{1, 1, 1, 0},
         "sech iergeren",
         "Perfekt (1. Pers. pluriel)",
         "mir hunn a\xCC\x88is geiergert",
         "Falsch! Richteg = mir hunn äis geiergert"},
        {kPerfektFirstSingular, "kafen", "Perfekt (1. Pers. singulier)", "", "Falsch! Richteg = ech hu gekaaft"}}},
  };
  for (const Case& c : cases) {
    Quiz quiz(c.verbs);
    // The three tenses are set explicitly because a new session starts with the participle
    // unticked and the other two ticked.
    quiz.Tenses(c.participle, c.perfekt, c.plusquamperfekt);
    quiz.Change(&ExerciseSettings::NoFrenchVerbs, c.noFrench);
    quiz.Change(&ExerciseSettings::NoEnEndings, c.noEn);
    for (const Step& step : c.steps) {
      quiz.Ask(step.draws);
      // Checked before the answer is given, so a scripted draw left over points to the asking
      // itself, for instance a gender that was not needed.
      EXPECT_TRUE(quiz.random.AllUsed()) << c.name;
      EXPECT_EQ(quiz.screen[QuizField::Verb], step.verb) << c.name;
      EXPECT_EQ(quiz.screen[QuizField::Conj], step.conj) << c.name;
      quiz.Answer(step.typed);
      EXPECT_EQ(quiz.screen[QuizField::Eval], step.eval) << c.name << ": " << step.typed;
    }
  }
}

TEST(QuizSession, TheMinusEnSettingAppliesFromTheNextQuestion) {
  Quiz quiz({halen});
  quiz.Tenses(true, false, false);
  quiz.Ask(kParticiple);
  // Ticked between question and answer: the right form was settled when the question was asked, so
  // this answer is still measured against "gehalen" and the next one against "gehal".
  quiz.Change(&ExerciseSettings::NoEnEndings, true);
  quiz.Answer("gehalt");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = gehalen");
  quiz.AskAndAnswer(kParticiple, "gehalt");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = gehal");
}

// The dictionary's other participle and the optional -en written the other way are
// right, counted as right; the tooltip names the form the program shows.
TEST(QuizSession, OtherFormsTheDictionaryGivesAreRight) {
  struct Case {
    std::vector<int> draws;
    bool noEn;
    std::string typed, eval, toolTip;
  };
  // The draws {1, 1, 0, 2, 1} pick halen, Perfekt, third person singular, feminine. With
  // NoEnEndings off the program shows "gehalen" and accepts "gehal"; with it on, the other way
  // round. The form that matches exactly has no tooltip. In the last case "gaang" is itself
  // accepted, so the auxiliary is the one mistake named.
  const Case cases[] = {
      {kPerfektFirstSingular, false, "ech si gaang", "Richteg!",
       "En anere Partizip aus dem Wierderbuch; de Programm weist: ech si gaangen"},
      {kPerfektFirstSingular, false, "ech si gaangen", "Richteg!", ""},
      {{1, 1, 0, 2, 1},
       false,
       "si huet gehal",
       "Richteg!",
       "D'Endung -en ass fakultativ; de Programm weist: si huet gehalen"},
      {{1, 1, 0, 2, 1},
       true,
       "si huet gehalen",
       "Richteg!",
       "D'Endung -en ass fakultativ; de Programm weist: si huet gehal"},
      // Only the participle may differ: the wrong auxiliary is wrong, and named alone.
      {kPerfektFirstSingular, false, "ech hu gaang", "Falsch! Richteg = ech si gaangen", "Hëllefsverb"},
  };
  for (const Case& c : cases) {
    // The extras are keyed by the infinitive and give the other participles and the English gloss;
    // halen has none here, and its case rests on the optional -en alone.
    Quiz quiz({goen, halen}, {{"goen", {{"gaang"}, "to go"}}});
    quiz.Change(&ExerciseSettings::NoEnEndings, c.noEn);
    quiz.AskAndAnswer(c.draws, c.typed);
    EXPECT_EQ(quiz.screen[QuizField::Eval], c.eval) << c.typed;
    EXPECT_EQ(quiz.screen.toolTip, c.toolTip) << c.typed;
    EXPECT_EQ(quiz.screen[QuizField::Correct], c.eval == "Richteg!" ? "1" : "0") << c.typed;
    // Explained, the line under the verdict says it too, and so does the answer's
    // description: no mouse is needed to read it.
    EXPECT_EQ(quiz.screen.explanation, "") << c.typed;
    // Ticked after the verdict, so the explanation has to be built from the answer already judged,
    // without another press.
    quiz.Change(&ExerciseSettings::ExplainMistakes, true);
    // Wrong answers get the prefix "Feeler: ", accepted variants show their tooltip as it is, and
    // an exact answer shows nothing.
    const std::string shown = c.eval == "Richteg!" ? c.toolTip : "Feeler: " + c.toolTip;
    EXPECT_EQ(quiz.screen.explanation, shown) << c.typed;
    // The full stop and the blank appear only when there is something to add: "Falsch! Richteg =
    // ech si gaangen. Feeler: Hëllefsverb", but plain "Richteg!" for an exact answer.
    EXPECT_EQ(quiz.screen.answerDescription, shown.empty() ? c.eval : c.eval + ". " + shown) << c.typed;
  }
}

TEST(QuizSession, BlanksAndACapitalAreForgivenOnlyWhenTicked) {
  Quiz quiz({goen});
  quiz.AskAndAnswer(kPerfektFirstSingular, " Ech si gaangen");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = ech si gaangen");
  EXPECT_EQ(quiz.screen.toolTip, "Grouss- a Klengschreiwung, Espacen");
  // Ticking it does not judge the earlier answer again: that one stays wrong, which is why the
  // mark below is 30, one right of two, and the record holds one mistake.
  quiz.Change(&ExerciseSettings::ForgiveBlanksAndCapitals, true);
  quiz.AskAndAnswer(kPerfektFirstSingular, " Ech si gaangen");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Richteg!");
  EXPECT_EQ(quiz.screen.toolTip,
            "Net gezielt: d'Espacen an de grousse Buschtaf um Ufank; de Programm weist: ech si gaangen");
  EXPECT_EQ(quiz.screen[QuizField::Correct], "1");
  EXPECT_EQ(quiz.screen[QuizField::Mark], "30");
  EXPECT_EQ(quiz.session.Record().Mistakes().size(), 1u);  // the first answer only
}

TEST(QuizSession, TheEnglishGlossTakesTheFrenchOnesPlaceAtOnce) {
  // goen has an English gloss and halen an empty one, which must count as none and fall back on
  // the French.
  Quiz quiz({goen, halen}, {{"goen", {{}, "to go"}}, {"halen", {{}, ""}}});
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen[QuizField::French], "aller");
  // Changed while the question is pending, so the gloss has to be replaced in the field already on
  // the screen.
  quiz.Change(&ExerciseSettings::EnglishGlosses, true);
  EXPECT_EQ(quiz.screen[QuizField::French], "to go");
  EXPECT_EQ(quiz.screen[QuizField::German], "gehen");
  quiz.Answer("ech si gaangen");
  // An entry without an English gloss keeps its French one.
  quiz.Ask({1, 1, 0, 0});
  EXPECT_EQ(quiz.screen[QuizField::French], "tenir");
  // The answer itself does not matter; it clears the pending question, so that the next press asks
  // instead of judging.
  quiz.Answer("");
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen[QuizField::French], "to go");
  quiz.Change(&ExerciseSettings::EnglishGlosses, false);
  EXPECT_EQ(quiz.screen[QuizField::French], "aller");
  // Nothing is written into the empty fields of a new exercise.
  quiz.screen.Apply(quiz.session.NewExercise());
  ExerciseSettings settings = quiz.session.Settings();
  settings.EnglishGlosses = true;
  // The raw update is checked because Screen could not tell a field left alone from one written as
  // empty.
  EXPECT_TRUE(quiz.session.ChangeSettings(settings).Texts.empty());
}

TEST(QuizSession, AHiddenInfinitiveGoesAtOnceAndComesBackWithTheNextQuestion) {
  Quiz quiz({kafen});
  quiz.Change(&ExerciseSettings::HideInfinitive, true);
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen[QuizField::Verb], "");
  EXPECT_EQ(quiz.screen[QuizField::German], "kaufen");
  EXPECT_EQ(quiz.screen[QuizField::French], "acheter");
  quiz.Answer("ech hu gekaaft");

  quiz.Change(&ExerciseSettings::HideInfinitive, false);
  // After the answer, unticking writes nothing back. The infinitive returns when the next question
  // fills the fields.
  EXPECT_EQ(quiz.screen[QuizField::Verb], "");
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen[QuizField::Verb], "kafen");
  // Ticked with a question pending, it empties the infinitive at once.
  quiz.Change(&ExerciseSettings::HideInfinitive, true);
  EXPECT_EQ(quiz.screen[QuizField::Verb], "");
  EXPECT_EQ(quiz.screen.button, "Äntwert");
  // The other settings write nothing when they change.
  for (bool ExerciseSettings::*other : {&ExerciseSettings::OutOf100, &ExerciseSettings::NoEnEndings,
                                        &ExerciseSettings::ExplainMistakes, &ExerciseSettings::AskParticiple}) {
    ExerciseSettings settings = quiz.session.Settings();
    settings.*other = !(settings.*other);
    const QuizUpdate update = quiz.session.ChangeSettings(settings);
    EXPECT_TRUE(update.Texts.empty());
    EXPECT_TRUE(update.Messages.empty());
  }
}

TEST(QuizSession, NoVerbToAsk) {
  // The only verb ends in -éieren. Drawing again until one fits would never finish here, so the
  // session has to notice beforehand that none can be asked.
  Quiz quiz({studeieren});
  quiz.Change(&ExerciseSettings::NoFrenchVerbs, true);
  quiz.Answer("");
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kNoVerb});
  EXPECT_EQ(quiz.screen.label, "Fro");
  EXPECT_EQ(quiz.screen.button, "Fro");
}

// Never started: no exercise until a number of questions is set and a new one begun.
TEST(QuizSession, WithoutALexiconNothingIsAsked) {
  Quiz quiz;
  // Start is what sets the 20 questions; without it the setting stays at 0 and a press does
  // nothing, not even complain.
  EXPECT_EQ(quiz.session.QuestionSettingText(), "0");
  EXPECT_TRUE(quiz.random.Seeds().empty());
  quiz.Answer("");
  EXPECT_TRUE(quiz.screen.TakeMessages().empty());
  EXPECT_EQ(quiz.screen.label, "Fro");
  // Cancelling the box returns its default "0", which gives the least, 5.
  quiz.SetQuestions(quiz.session.QuestionSettingText());
  quiz.Answer("");  // an exercise to ask from now, but no verb
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kNoVerb});
  EXPECT_EQ(quiz.screen.label, "Fro");
  // Bounds records the draws made. None here means that the empty list is recognised before a verb
  // is drawn from it.
  EXPECT_TRUE(quiz.random.Bounds().empty());
}

TEST(QuizSession, WrongAnswersAreLabelledAndExplainedWhenTicked) {
  // The auxiliary "hunn" keeps its n before the vowel of "opgemaacht", so "hu" breaks the n-Regel.
  // Before the g of "gekaaft" the same auxiliary is "hu".
  Quiz quiz({opmaachen});
  quiz.AskAndAnswer({0, 1, 1, 2}, "si hu opgemaacht");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = si hunn opgemaacht");
  EXPECT_EQ(quiz.screen.toolTip, "n-Regel");
  EXPECT_EQ(quiz.screen.explanation, "");

  // Ticked while a question is pending, it explains that answer already; the verdict
  // keeps its text, the explanation has a line of its own.
  quiz.Ask({0, 1, 1, 2});
  EXPECT_EQ(quiz.screen.toolTip, "");
  quiz.Change(&ExerciseSettings::ExplainMistakes, true);
  // With a question pending there is no verdict to explain, so ticking the setting must not bring
  // back the mistake of the previous answer.
  EXPECT_EQ(quiz.screen.explanation, "");
  quiz.Answer("Si hu opgemaacht");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = si hunn opgemaacht");
  // Two mistakes in one answer are both named, in a fixed order and separated by commas: the
  // dropped n, then the capital.
  EXPECT_EQ(quiz.screen.explanation, "Feeler: n-Regel, Grouss- a Klengschreiwung");
  EXPECT_EQ(quiz.screen.toolTip, "n-Regel, Grouss- a Klengschreiwung");

  quiz.AskAndAnswer({0, 1, 1, 2}, "si hunn opgemaacht");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Richteg!");
  EXPECT_EQ(quiz.screen.toolTip, "");  // a right answer has no label
  EXPECT_EQ(quiz.screen.explanation, "");
  // Draw 2 asks the Plusquamperfekt, but the typed auxiliary belongs to the Perfekt, hence
  // "Verbzäit". The participle lacks its final t and is shown as the right form "amplaz" the typed
  // one.
  quiz.AskAndAnswer({0, 2, 0, 0}, "ech hunn opgemaach");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = ech hat opgemaacht");
  EXPECT_EQ(quiz.screen.explanation, "Feeler: Verbzäit, Partizip: opgemaacht amplaz opgemaach");
  // The setting stays ticked, so the empty explanation below comes from the new exercise and not
  // from a change of setting.
  quiz.screen.Apply(quiz.session.NewExercise());
  EXPECT_EQ(quiz.screen[QuizField::Eval], "");
  EXPECT_EQ(quiz.screen.toolTip, "");
  EXPECT_EQ(quiz.screen.explanation, "");

  quiz.Change(&ExerciseSettings::ExplainMistakes, false);
  quiz.AskAndAnswer({0, 1, 1, 2}, "si hu opgemaacht");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = si hunn opgemaacht");
  EXPECT_EQ(quiz.screen.explanation, "");
  EXPECT_TRUE(quiz.random.AllUsed());
  EXPECT_TRUE(quiz.screen.TakeMessages().empty());
}

// The setting explains the verdict on the screen, or stops explaining it, at once.
TEST(QuizSession, TogglingTheExplanationChangesTheVerdictShown) {
  Quiz quiz({opmaachen});
  struct Step {
    const char* what;
    bool explain;  // the setting afterwards
    std::string explanation, description;
  };
  const std::string verdict = "Falsch! Richteg = si hunn opgemaacht";
  quiz.AskAndAnswer({0, 1, 1, 2}, "si hu opgemaacht");
  const Step steps[] = {
      {"ticked", true, "Feeler: n-Regel", verdict + ". Feeler: n-Regel"},
      {"unticked", false, "", verdict},
      {"ticked again", true, "Feeler: n-Regel", verdict + ". Feeler: n-Regel"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The update is kept as well as applied: its missing parts show what was not rewritten, the
    // screen shows the result.
    const QuizUpdate update = [&] {
      ExerciseSettings settings = quiz.session.Settings();
      settings.ExplainMistakes = step.explain;
      return quiz.session.ChangeSettings(settings);
    }();
    quiz.screen.Apply(update);
    EXPECT_TRUE(update.Texts.empty());  // the verdict keeps its text and colour
    // Tests whether the optional is set, not which value it holds: the update must not mention the
    // verdict's colour at all.
    EXPECT_FALSE(update.VerdictWrong);
    EXPECT_EQ(quiz.screen.explanation, step.explanation);
    EXPECT_EQ(quiz.screen.answerDescription, step.description);
  }
  // Other settings leave the explanation alone; without a verdict there is none.
  EXPECT_FALSE(quiz.session.ChangeSettings(quiz.session.Settings()).Explanation);
  // Asking takes the old verdict away. Unticking and ticking again must then find nothing to
  // explain, although a mistake was shown a moment ago.
  quiz.Ask({0, 1, 1, 2});
  quiz.Change(&ExerciseSettings::ExplainMistakes, false);
  quiz.Change(&ExerciseSettings::ExplainMistakes, true);
  EXPECT_EQ(quiz.screen.explanation, "");
  EXPECT_TRUE(quiz.random.AllUsed());
}

// What a screen reader hears with the answer field: the question as the window shows
// it, then the verdict, then nothing after a new exercise.
TEST(QuizSession, TheAnswerIsDescribedByTheQuestionAndThenByItsVerdict) {
  Quiz quiz({kafen});
  EXPECT_EQ(quiz.screen.answerDescription, "");
  quiz.Ask(kPerfektFirstSingular);
  // Question number, infinitive, German, French and form, joined by commas. A hidden infinitive is
  // left out along with its comma, as the second question below shows, so the description does not
  // give it away.
  EXPECT_EQ(quiz.screen.answerDescription, "Fro 1 / 20, kafen, kaufen, acheter, Perfekt (1. Pers. singulier)");
  quiz.Answer("ech hu gekaaft");
  EXPECT_EQ(quiz.screen.answerDescription, "Richteg!");
  quiz.Change(&ExerciseSettings::HideInfinitive, true);
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen.answerDescription, "Fro 2 / 20, kaufen, acheter, Perfekt (1. Pers. singulier)");
  quiz.Answer("ech hu kaaft");
  EXPECT_EQ(quiz.screen.answerDescription, "Falsch! Richteg = ech hu gekaaft");
  quiz.screen.Apply(quiz.session.NewExercise());
  EXPECT_EQ(quiz.screen.answerDescription, "");
  EXPECT_TRUE(quiz.random.AllUsed());
}

TEST(QuizSession, EnterInTheAnswerPressesTheButtonOnlyWhenTicked) {
  Quiz quiz({kafen});
  // Unticked: Enter neither asks nor judges, and draws nothing.
  const QuizUpdate nothing = quiz.session.EnterInAnswer("");
  EXPECT_FALSE(nothing.QuestionLabel || nothing.ButtonCaption || !nothing.Messages.empty());
  EXPECT_TRUE(nothing.Texts.empty());
  EXPECT_TRUE(quiz.random.Bounds().empty());

  // Ticked: a whole exercise runs on Enter, the last answer included.
  quiz.Change(&ExerciseSettings::AnswerWithEnter, true);
  quiz.SetQuestions("5");
  for (int number = 1; number <= 5; ++number) {
    // Scripted by hand because Ask goes through Press, while here the question itself has to be
    // asked by Enter.
    quiz.random.Script(kPerfektFirstSingular);
    // With no question pending the text in the field is not an answer; it is neither judged nor
    // counted, and Enter asks the next question.
    quiz.screen.Apply(quiz.session.EnterInAnswer("ignored before a question"));
    EXPECT_EQ(quiz.screen.label, "Fro " + std::to_string(number) + " / 5");
    EXPECT_EQ(quiz.screen.button, "Äntwert");
    quiz.screen.Apply(quiz.session.EnterInAnswer("ech hu gekaaft"));
    EXPECT_EQ(quiz.screen[QuizField::Eval], "Richteg!");
    EXPECT_EQ(quiz.screen.button, "Fro");
  }
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kEnd});
  EXPECT_EQ(quiz.screen[QuizField::Correct], "5");
  // Over: Enter does what the button does, nothing.
  quiz.screen.Apply(quiz.session.EnterInAnswer(""));
  EXPECT_EQ(quiz.screen.label, "Fro 5 / 5");
  EXPECT_TRUE(quiz.screen.TakeMessages().empty());
  EXPECT_TRUE(quiz.random.AllUsed());

  // An Enter too many, in an answer of blanks or nothing, judges nothing; the button
  // still judges it.
  quiz.screen.Apply(quiz.session.NewExercise());
  quiz.Ask(kPerfektFirstSingular);
  for (const char* typed : {"", " ", "  \t "}) {
    // Blanks and tabs count as nothing typed. No text and no new button caption in the update
    // means that the question is still waiting.
    const QuizUpdate nothingTyped = quiz.session.EnterInAnswer(typed);
    EXPECT_TRUE(nothingTyped.Texts.empty() && !nothingTyped.ButtonCaption) << '"' << typed << '"';
  }
  EXPECT_EQ(quiz.screen.button, "Äntwert");
  // The same kind of input through the button is judged, wrong and counted, so the protection
  // belongs to Enter and not to the judging.
  quiz.Answer(" ");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = ech hu gekaaft");
  EXPECT_EQ(quiz.screen[QuizField::Wrong], "1");

  // Unticked again in mid-question: the answer waits for the button.
  quiz.screen.Apply(quiz.session.NewExercise());
  quiz.Ask(kPerfektFirstSingular);
  quiz.Change(&ExerciseSettings::AnswerWithEnter, false);
  // A right answer is typed on purpose: the setting is read when Enter is pressed, not when the
  // question was asked, so even this one is ignored.
  quiz.screen.Apply(quiz.session.EnterInAnswer("ech hu gekaaft"));
  EXPECT_EQ(quiz.screen.button, "Äntwert");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "");
}

TEST(QuizSession, SubmitAnswersWithEnterUntickedButNotAnEnterTooMany) {
  Quiz quiz({kafen});
  quiz.random.Script(kPerfektFirstSingular);
  // AnswerWithEnter is left unticked, which would make EnterInAnswer do nothing. Submit asks and
  // judges regardless, but shares the rule that blanks are not judged while a question is pending.
  quiz.screen.Apply(quiz.session.Submit(""));
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 20");
  for (const char* typed : {"", "  \t "}) {
    const QuizUpdate nothingTyped = quiz.session.Submit(typed);
    EXPECT_TRUE(nothingTyped.Texts.empty() && !nothingTyped.ButtonCaption) << '"' << typed << '"';
  }
  quiz.screen.Apply(quiz.session.Submit("ech hu gekaaft"));
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Richteg!");
  EXPECT_EQ(quiz.screen.button, "Fro");
  EXPECT_TRUE(quiz.random.AllUsed());
}

// Five questions of kafen, goen and sech iergeren; the 2nd, 3rd and 5th answered wrong.
void ExerciseWithThreeMistakes(Quiz& quiz) {
  // Begins a new exercise, so whatever the caller answered before is dropped. The quiz must use
  // kThreeVerbs, because the draws pick kafen as 0, goen as 1 and iergeren as 2, and Perfekt and
  // Plusquamperfekt must be ticked.
  quiz.SetQuestions("5");
  quiz.AskAndAnswer({0, 1, 0, 0}, "ech hu kaaft");
  // Wrong for the n: the right form is "hie war gaangen". The third answer lacks "äis" and the
  // fifth has "de" instead of "du". The mistakes are thus recorded in the order goen, iergeren,
  // kafen, which the repeating tests count on.
  quiz.AskAndAnswer({1, 2, 0, 2, 0}, "hien war gaangen");
  quiz.AskAndAnswer({2, 1, 1, 0}, "mir hunn geiergert");
  quiz.AskAndAnswer({0, 2, 1, 1}, "dir hat kaaft");
  quiz.AskAndAnswer({0, 1, 0, 1}, "de hues kaaft");
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kEnd});
}

// Differs from the kafen above in its last letter, t for T, and its participle here is "kaaft",
// not "gekaaft". Constants of one file are initialised from top to bottom, so this list has to
// stay below goen and iergeren, which it copies.
const TVerbs0 kThreeVerbs = {ParseVerbLine(FixtureLine("kafen", "--  H- t", "kaufen", "acheter")), goen, iergeren};

TEST(QuizSession, RepeatingAsksTheMissedQuestionsInTheirNewOrder) {
  Quiz quiz(kThreeVerbs);
  EXPECT_FALSE(quiz.session.CanRepeat());
  quiz.AskAndAnswer({0, 1, 0, 0}, "ech hu kaaft");
  // A right answer gives nothing to repeat; at least one mistake is needed.
  EXPECT_FALSE(quiz.session.CanRepeat());
  ExerciseWithThreeMistakes(quiz);
  EXPECT_TRUE(quiz.session.CanRepeat());

  // The mistakes were 2, 3 and 5: the third first, then the first of the two left.
  quiz.random.Script({2, 0});
  // Bounds keeps growing from the start of the quiz, so its size is noted first and the draws of
  // the repeat are read from there on.
  const std::size_t before = quiz.random.Bounds().size();
  const QuizUpdate reset = quiz.session.RepeatMistakes();
  quiz.screen.Apply(reset);
  EXPECT_TRUE(reset.RecordChanged);
  EXPECT_TRUE(quiz.random.AllUsed());
  EXPECT_EQ(std::vector<int>(quiz.random.Bounds().begin() + before, quiz.random.Bounds().end()),
            (std::vector<int>{3, 2}));
  EXPECT_EQ(quiz.screen.label, "Fro");
  for (QuizField field : kAllFields) EXPECT_EQ(quiz.screen[field], "");
  // The repeated exercise begins with a record of its own, so nothing can be repeated until a
  // mistake is made in it.
  EXPECT_FALSE(quiz.session.CanRepeat());

  struct Repeated {
    std::string verb, conj, typed;
  };
  const Repeated repeated[] = {
      {"kafen", "Perfekt (2. Pers. singulier)", "du hues kaaft"},
      {"sech iergeren", "Perfekt (1. Pers. pluriel)", "mir hunn äis geiergert"},
      {"goen", "Plusquamperfekt (3. Pers. singulier, m)", "hie war gaange"},
  };
  const std::size_t draws = quiz.random.Bounds().size();
  int number = 0;
  for (const Repeated& r : repeated) {
    // An empty script: the verb, tense and person come from the recorded mistake, not from the
    // random source.
    quiz.AskAndAnswer({}, r.typed);
    EXPECT_EQ(quiz.screen.label, "Fro " + std::to_string(++number) + " / 5");
    EXPECT_EQ(quiz.screen[QuizField::Verb], r.verb);
    EXPECT_EQ(quiz.screen[QuizField::Conj], r.conj);
  }
  EXPECT_EQ(quiz.random.Bounds().size(), draws);  // asked again without a draw
  EXPECT_EQ(quiz.screen[QuizField::Questions], "3");
  EXPECT_EQ(quiz.screen[QuizField::Correct], "2");
  EXPECT_EQ(quiz.screen[QuizField::Wrong], "1");
  // Two right of three make 40 out of 60. The third answer, "gaange", lacks its n and becomes the
  // mistake repeated further down.
  EXPECT_EQ(quiz.screen[QuizField::Mark], "40");
  EXPECT_TRUE(quiz.session.CanRepeat());

  // Five at least: two more, drawn as in any exercise.
  quiz.Ask({1, 1, 1, 2});
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (3. Pers. pluriel)");
  quiz.Answer("si si gaangen");
  quiz.AskAndAnswer({0, 2, 0, 0}, "ech hat kaaft");
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kEnd});
  EXPECT_TRUE(quiz.random.AllUsed());

  // The record is the repeated exercise's own: one mistake, asked again.
  EXPECT_EQ(quiz.session.Record().Mistakes().size(), 1u);
  // With a single mistake there is no order to draw, so this runs without a script.
  quiz.screen.Apply(quiz.session.RepeatMistakes());
  quiz.Ask({});
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 5");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Plusquamperfekt (3. Pers. singulier, m)");
  EXPECT_TRUE(quiz.random.AllUsed());
}

TEST(QuizSession, RepeatingLeavesOutTensesNoLongerAsked) {
  Quiz quiz(kThreeVerbs);
  ExerciseWithThreeMistakes(quiz);
  // Unticked after the mistakes were made: the goen mistake is a Plusquamperfekt and drops out,
  // leaving iergeren and kafen, in that order, for the one draw.
  quiz.Change(&ExerciseSettings::AskPlusquamperfekt, false);
  quiz.random.Script({1});  // two Perfekt mistakes left, swapped
  quiz.screen.Apply(quiz.session.RepeatMistakes());
  quiz.AskAndAnswer({}, "du hues kaaft");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (2. Pers. singulier)");
  quiz.AskAndAnswer({}, "mir hunn äis geiergert");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (1. Pers. pluriel)");
  // Then drawn: only the Perfekt is ticked.
  quiz.Ask({0, 2, 1, 0, 0});
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (1. Pers. singulier)");
  EXPECT_TRUE(quiz.random.AllUsed());
}

TEST(QuizSession, RepeatingWhenNothingCanBeAskedShowsWhyAndChangesNothing) {
  struct Case {
    const char* name;
    // Set to the value beside it: false unticks the last tense, true ticks NoFrenchVerbs, which
    // rules out the only verb.
    bool ExerciseSettings::*untick;  // then nothing can be asked
    bool value;
    QuizMessage message;
  };
  const Case cases[] = {
      {"no tense", &ExerciseSettings::AskPerfekt, false, kNoTense},
      {"no verb", &ExerciseSettings::NoFrenchVerbs, true, kNoVerb},
  };
  for (const Case& c : cases) {
    Quiz quiz({studeieren});
    quiz.Change(&ExerciseSettings::AskPlusquamperfekt, false);
    // The trailing blank makes the answer wrong, so there is a mistake to repeat. It must be given
    // before the setting changes, as nothing could be asked afterwards.
    quiz.AskAndAnswer({0, 1, 0, 0}, "ech hu studéiert ");
    quiz.Change(c.untick, c.value);
    const QuizUpdate update = quiz.session.RepeatMistakes();
    quiz.screen.Apply(update);
    EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{c.message}) << c.name;
    // A repeat that succeeds empties the fields. No text in the update shows that the refusal came
    // before anything was reset.
    EXPECT_TRUE(update.Texts.empty()) << c.name;
    // The exercise runs on, and can be repeated later.
    EXPECT_EQ(quiz.screen.label, "Fro 1 / 20") << c.name;
    EXPECT_EQ(quiz.screen[QuizField::Wrong], "1") << c.name;
    EXPECT_TRUE(quiz.session.CanRepeat()) << c.name;
    EXPECT_TRUE(quiz.random.AllUsed()) << c.name;
  }
}

// Takes every answer the session hands over.
class JournalSpy final : public AnswerJournal {
 public:
  // Stores copies in the order they arrive, so a test can look at an answer long after the session
  // has moved on.
  void Keep(const JudgedAnswer& answer) override { kept.push_back(answer); }
  std::vector<JudgedAnswer> kept;
};

TEST(QuizSession, EveryJudgedAnswerIsKeptOnceBeforeItsVerdictIsReturned) {
  Quiz quiz(kThreeVerbs);
  JournalSpy journal;
  // The session gets a pointer, so the journal has to exist for as long as answers are judged with
  // it attached.
  quiz.session.KeepAnswersIn(&journal);
  quiz.Ask({0, 1, 0, 0});
  EXPECT_TRUE(journal.kept.empty());  // asking is no answer
  const QuizUpdate verdict = quiz.session.Press("ech hu kaaft");
  ASSERT_EQ(journal.kept.size(), 1u);
  EXPECT_EQ(journal.kept[0].Typed, "ech hu kaaft");
  EXPECT_TRUE(journal.kept[0].Right);
  EXPECT_EQ(journal.kept[0].Number, 1);

  ExerciseWithThreeMistakes(quiz);  // a new exercise of five
  ASSERT_EQ(journal.kept.size(), 6u);
  // Index 0 is the answer before the exercise and 1 to 5 are its five answers, so index 2 is the
  // second question, the first one missed. That is why its label is compared with the first entry
  // of the session's own record.
  EXPECT_FALSE(journal.kept[2].Right);
  EXPECT_EQ(journal.kept[2].Mistake, quiz.session.Record().Mistakes()[0].Mistake);
  // The answers of a repeated exercise too.
  quiz.random.Script({0, 0});
  quiz.screen.Apply(quiz.session.RepeatMistakes());
  quiz.AskAndAnswer({}, "x");
  EXPECT_EQ(journal.kept.size(), 7u);
  EXPECT_EQ(journal.kept.back().Typed, "x");
  // An answer of blanks or nothing is judged and counted, but it is no attempt at the
  // form: nothing to keep.
  quiz.screen.Apply(quiz.session.NewExercise());
  for (const char* typed : {"", "   "}) {
    quiz.AskAndAnswer({0, 1, 0, 0}, typed);
    EXPECT_EQ(quiz.screen[QuizField::Eval], "Falsch! Richteg = ech hu kaaft");
  }
  // Still 7: both blank answers were judged wrong above, but neither was handed over.
  EXPECT_EQ(journal.kept.size(), 7u);
  // A null pointer detaches the journal; answers are judged as before without being handed over.
  quiz.session.KeepAnswersIn(nullptr);
  quiz.AskAndAnswer({0, 1, 0, 0}, "y");
  EXPECT_EQ(journal.kept.size(), 7u);
}

TEST(QuizSession, APlannedExerciseAsksItsQuestionsInOrderThenDraws) {
  Quiz quiz(kThreeVerbs);
  JournalSpy journal;
  quiz.session.KeepAnswersIn(&journal);
  // A wrong answer first, so that the empty record checked after StartPlanned means it was really
  // cleared.
  quiz.AskAndAnswer({0, 1, 0, 0}, "x");
  const std::vector<Question> planned = {
      AskedForm(goen, "Plusquamperfekt", "singulier", 3, "f"), AskedForm(kThreeVerbs[0], "Perfekt", "pluriel", 2),
      AskedForm(kThreeVerbs[0], "Partizip"), AskedForm(iergeren, "Perfekt", "singulier", 1)};
  quiz.screen.Apply(quiz.session.StartPlanned(planned));
  for (QuizField field : kAllFields) EXPECT_EQ(quiz.screen[field], "");
  EXPECT_TRUE(quiz.session.Record().Mistakes().empty());

  quiz.AskAndAnswer({}, "si war gaangen");
  // Four planned questions give an exercise of five although the setting is still 20: the length
  // follows the plan, with the usual least of 5.
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 5");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Plusquamperfekt (3. Pers. singulier, f)");
  EXPECT_EQ(quiz.screen[QuizField::Eval], "Richteg!");
  quiz.AskAndAnswer({}, "dir huet kaaft");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (2. Pers. pluriel)");
  EXPECT_EQ(quiz.screen[QuizField::Wrong], "1");
  // A planned question of a tense no longer ticked gives way to a drawn one.
  quiz.Change(&ExerciseSettings::AskParticiple, false);
  // The planned Partizip is dropped, not put off: the next question is the planned iergeren one,
  // and the fifth is drawn because the plan is used up.
  quiz.AskAndAnswer({1, 1, 1, 0}, "mir si gaangen");
  EXPECT_EQ(quiz.screen[QuizField::Conj], "Perfekt (1. Pers. pluriel)");
  quiz.AskAndAnswer({}, "ech hu mech geiergert");
  EXPECT_EQ(quiz.screen[QuizField::Verb], "sech iergeren");
  quiz.AskAndAnswer({0, 2, 0, 0}, "ech hat kaaft");
  EXPECT_EQ(quiz.screen.TakeMessages(), std::vector<QuizMessage>{kEnd});
  EXPECT_TRUE(quiz.random.AllUsed());
  // One answer before the plan and five in it.
  EXPECT_EQ(journal.kept.size(), 6u);  // counted and kept as any answer
  EXPECT_EQ(quiz.screen[QuizField::Correct], "4");
  EXPECT_TRUE(quiz.session.CanRepeat());

  quiz.Tenses(false, false, false);
  const QuizUpdate refused = quiz.session.StartPlanned(planned);
  EXPECT_EQ(refused.Messages, std::vector<QuizMessage>{kNoTense});
  // The refusal leaves the screen alone, just as a refused repeat does.
  EXPECT_TRUE(refused.Texts.empty());
}

TEST(QuizSession, RememberedSettingsShapeTheExerciseNotYetBegun) {
  Quiz quiz({kafen});
  ExerciseSettings remembered = quiz.session.Settings();
  remembered.OutOf100 = true;
  remembered.HideInfinitive = true;
  // The number of questions travels inside the settings here, not as typed text, and applies to
  // the exercise that Start has prepared as long as no question has been asked.
  remembered.QuestionSetting = 7;
  quiz.screen.Apply(quiz.session.Resume(remembered));
  EXPECT_TRUE(quiz.session.Settings().OutOf100);
  EXPECT_EQ(quiz.session.QuestionSettingText(), "7");
  quiz.AskAndAnswer(kPerfektFirstSingular, "ech hu gekaaft");
  EXPECT_EQ(quiz.screen.label, "Fro 1 / 7");
  EXPECT_EQ(quiz.screen[QuizField::Verb], "");
  // One right of one on the remembered scale of 100; on the default scale this would be 60.
  EXPECT_EQ(quiz.screen[QuizField::Mark], "100");

  // Once begun, the exercise keeps its length.
  remembered.QuestionSetting = 9;
  quiz.screen.Apply(quiz.session.Resume(remembered));
  EXPECT_EQ(quiz.session.QuestionSettingText(), "9");
  // Resuming in the middle of an exercise keeps its counters as well as its length; the 9 waits
  // for the next exercise.
  EXPECT_EQ(quiz.screen[QuizField::Correct], "1");
  quiz.Ask(kPerfektFirstSingular);
  EXPECT_EQ(quiz.screen.label, "Fro 2 / 7");

  // Without a lexicon there is no exercise to shape.
  Quiz unread;
  unread.screen.Apply(unread.session.Resume(remembered));
  EXPECT_TRUE(unread.session.Settings().OutOf100);
  // The remembered 9 questions do not create an exercise in a session that was never started, so
  // the press asks nothing and brings up no message.
  unread.Ask({});
  EXPECT_EQ(unread.screen.label, "Fro");
  EXPECT_TRUE(unread.screen.TakeMessages().empty());
}

}  // namespace
