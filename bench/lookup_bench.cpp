// One whole lookup (search, analysis, notes and twelve forms) per typed verb, on the
// shipped lexicon.
#include <benchmark/benchmark.h>

#include "lexicon/verb_list.h"
#include "lookup/verb_lookup.h"

namespace {

// Listed, listed through the dropped n, pronominal, impersonal, and the unlisted paths
// (known base, French, regular fall-back), then one answer that ends at the length test.
const char* const kAnswers[] = {
    "kafen",       "usträichen",    "sech wäschen", "reenen", "bemierken",      "verfueren",
    "ofsträichen", "organiséieren", "schwammen",    "begoen", "sech bemierken", "ass",
};

void LookUp(benchmark::State& state, const TVerbs0* verbs, std::string answer) {
  for (auto _ : state) benchmark::DoNotOptimize(LookUpVerb(answer, *verbs, false));
  state.counters["entries"] = static_cast<double>(verbs->size());
}

}  // namespace

int main(int argc, char** argv) {
  static const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  for (const char* answer : kAnswers)
    benchmark::RegisterBenchmark(("BM_LookUpVerb/" + std::string(answer)).c_str(), LookUp, &verbs, answer)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
