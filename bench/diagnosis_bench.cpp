// Diagnoses wrong answers: a typical one for every entry of the shipped lexicon, and
// answers of growing length, whose time must grow in proportion.
#include <benchmark/benchmark.h>

#include "exercise/diagnosis.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"

namespace {

// The Perfekt, first person plural, of each entry, and that form with the n-rule and
// the participle's last letter got wrong; against the accepted forms (argument 1), those
// with the shipped side file's (2), or the expected form alone (0), the yardstick.
void BM_DiagnoseLexicon(benchmark::State& state) {
  const AnswerAllowances allowances = state.range(0) ? AnswerAllowances{} : kExpectedFormOnly;
  const VerbExtras extras = state.range(0) == 2 ? LoadVerbExtras(VerbExtrasPathBeside(QUIRBEL_LEXICON)) : VerbExtras{};
  QuestionSettings settings;
  std::vector<Question> questions;
  for (const TVerb0& verb : LoadVerbList(QUIRBEL_LEXICON)) {
    Question q;
    q.Verb = verb;
    q.Tense = "Perfekt";
    q.Number = "pluriel";
    q.Person = 1;
    questions.push_back(*AskAgain(q, settings));
  }
  std::vector<std::string> typed;
  for (const Question& q : questions)
    typed.push_back("mir hunn " + q.ExpectedAnswer.substr(q.ExpectedAnswer.rfind(' ') + 1, 4));
  for (auto _ : state)
    for (std::size_t i = 0; i < questions.size(); ++i)
      benchmark::DoNotOptimize(DiagnoseAnswer(questions[i].ExpectedAnswer, typed[i], questions[i],
                                              FindVerbExtras(extras, questions[i].Verb.Infinitive), allowances));
  state.counters["per_answer"] =
      benchmark::Counter(static_cast<double>(questions.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiagnoseLexicon)->Arg(0)->Arg(1)->Arg(2);

// An answer of n words, "mir hunn" again and again.
void BM_DiagnoseLongAnswer(benchmark::State& state) {
  const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  Question q;
  q.Verb = verbs.front();
  q.Tense = "Perfekt";
  q.Number = "pluriel";
  q.Person = 1;
  q = *AskAgain(q, QuestionSettings{});
  std::string typed;
  for (int i = 0; i < state.range(0) / 2; ++i) typed += "mir hunn ";
  for (auto _ : state) benchmark::DoNotOptimize(DiagnoseAnswer(q.ExpectedAnswer, typed, q));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DiagnoseLongAnswer)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
