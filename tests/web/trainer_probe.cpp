// The desktop's trainer driven by a script of the learner's acts, for the page's tests in
// the browser: what the quiz window shows after each act, which the page must show too.
//   web_trainer_probe LEXICON SEED < ACTS
// Each line of ACTS is one act: "press", "enter" (Enter in the answer, as the page takes
// it), "type<TAB>text" (the answer field's text), "set<TAB>key<TAB>0|1" (a setting by its
// store key), "new", "repeat". After each, one line per control ("name<TAB>text") and a
// line per message, then an empty line. No store is kept.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercise/clock.h"
#include "exercise/uniform_random.h"
#include "lexicon/second_list.h"
#include "lexicon/verb_lexicon.h"
#include "lookup/memo_lines.h"
#include "trainer/background_runner.h"
#include "trainer/trainer.h"

namespace {

const char* const kFields[] = {"edVerb", "edVerbGe",    "edVerbFr",  "edConj",  "edAnswer",
                               "edEval", "edQuestions", "edCorrect", "edFalse", "edSuccess"};
const char* const kColours[] = {"cream", "lime", "yellow", "red"};

// The quiz window's controls as the updates leave them.
struct Screen {
  std::map<std::string, std::string> shown{{"laQuestion", ""},  {"verdictWrong", "0"}, {"toolTip", ""},
                                           {"explanation", ""}, {"description", ""},   {"mark", "cream"},
                                           {"button", "Fro"}};
  std::vector<std::string> messages;

  void Apply(const TrainerUpdate& update) {
    const QuizUpdate& quiz = update.Quiz;
    if (quiz.QuestionLabel) shown["laQuestion"] = *quiz.QuestionLabel;
    for (const auto& [field, text] : quiz.Texts) shown[kFields[static_cast<int>(field)]] = text;
    if (quiz.VerdictWrong) shown["verdictWrong"] = *quiz.VerdictWrong ? "1" : "0";
    if (quiz.VerdictToolTip) shown["toolTip"] = *quiz.VerdictToolTip;
    if (quiz.Explanation) shown["explanation"] = *quiz.Explanation;
    if (quiz.AnswerDescription) shown["description"] = *quiz.AnswerDescription;
    if (quiz.MarkBackground) shown["mark"] = kColours[static_cast<int>(*quiz.MarkBackground)];
    if (quiz.ButtonCaption) shown["button"] = *quiz.ButtonCaption;
    for (const QuizMessage& message : quiz.Messages)
      messages.push_back(message.Caption + '\t' + message.Text + '\t' +
                         (message.Kind == QuizMessageKind::Error ? "error" : "information"));
  }

  void Print() {
    for (const auto& [name, text] : shown) std::printf("%s\t%s\n", name.c_str(), text.c_str());
    for (const std::string& message : messages) std::printf("message\t%s\n", message.c_str());
    messages.clear();
    std::printf("\n");
  }
};

void PrintLookup(const std::optional<VerbLookup>& lookup) {
  if (!lookup || !lookup->Runs) {
    std::printf("skipped\n\n");
    return;
  }
  std::printf("title\t%s\n", lookup->Heading.c_str());
  for (const std::string& line : MemoLines(lookup->Notes)) std::printf("note\t%s\n", line.c_str());
  for (const auto& [name, grid] : {std::pair{"pc", &lookup->Perfekt}, std::pair{"pqp", &lookup->Plusquamperfekt}})
    for (int person = 1; person <= 3; ++person)
      std::printf("%s\t%s\t%s\n", name, grid->Cell(1, person).c_str(), grid->Cell(2, person).c_str());
  std::printf("\n");
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (std::string::size_type tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: web_trainer_probe LEXICON SEED < ACTS\n");
    return 2;
  }
  try {
    const VerbLexicon lexicon = LoadVerbLexicon(
        argv[1], [](const std::string& text) { std::fprintf(stderr, "web_trainer_probe: %s\n", text.c_str()); });
    SeededRandom random;
    SystemClock clock;
    InlineRunner runner;
    Trainer trainer(lexicon, random, clock, "", runner);
    SecondList secondList(lexicon, argv[1]);
    trainer.UseSecondList(secondList);
    Screen screen;
    trainer.OnLaterUpdate([&](const TrainerUpdate& update) { screen.Apply(update); });
    for (const char* field : kFields) screen.shown[field] = "";
    screen.Apply(trainer.Start(static_cast<std::uint32_t>(std::stoul(argv[2]))));
    secondList.Load();
    for (std::string line; std::getline(std::cin, line);) {
      const std::vector<std::string> act = Fields(line);
      if (act[0] == "press") screen.Apply(trainer.Press(screen.shown["edAnswer"]));
      else if (act[0] == "enter") screen.Apply(trainer.SubmitAnswer(screen.shown["edAnswer"]));
      else if (act[0] == "type" && act.size() == 2) screen.shown["edAnswer"] = act[1];
      else if (act[0] == "set" && act.size() == 3) screen.Apply(trainer.ChangeSetting(act[1], act[2] == "1"));
      else if (act[0] == "new") screen.Apply(trainer.NewExercise());
      else if (act[0] == "repeat") screen.Apply(trainer.RepeatMistakes());
      else if (act[0] == "lookup" && act.size() == 2) {
        PrintLookup(trainer.LookUp(act[1]).Lookup);
        continue;
      } else throw std::invalid_argument("no such act: " + line);
      screen.Print();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "web_trainer_probe: %s\n", error.what());
    return 1;
  }
  return 0;
}
