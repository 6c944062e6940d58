// One whole lookup (search, analysis, notes and twelve forms) per typed verb, on the
// shipped lexicon and on that lexicon grown to the size of the full one.
#include <benchmark/benchmark.h>

#include "lexicon/verb_list.h"
#include "lookup/verb_lookup.h"

namespace {

// Listed, listed through the dropped n, pronominal, impersonal, and every unlisted path.
const char* const kAnswers[] = {
    "kafen",     "usträichen",   "sech wäschen",  "reenen",   "bemierken",     "verfueren",
    "ofsträichen", "organiséieren", "schwammen",   "begoen",   "sech bemierken", "ass",
};

constexpr std::size_t kFullSize = 400;

// Copies of the shipped entries, each with a mark that no answer holds: every
// lookup scans them in full, comparing as far into each infinitive as on real ones.
TVerbs0 Grown(const TVerbs0& verbs) {
  TVerbs0 grown = verbs;
  for (std::size_t copy = 1; !verbs.empty() && grown.size() < kFullSize; ++copy)
    for (std::size_t i = 0; i < verbs.size() && grown.size() < kFullSize; ++i) {
      TVerb0 entry = verbs[i];
      entry.Infinitive += "#" + std::to_string(copy);
      grown.push_back(entry);
    }
  return grown;
}

void LookUp(benchmark::State& state, const TVerbs0* verbs, std::string answer) {
  for (auto _ : state) benchmark::DoNotOptimize(LookUpVerb(answer, *verbs, false));
  state.counters["entries"] = static_cast<double>(verbs->size());
}

}  // namespace

int main(int argc, char** argv) {
  static const TVerbs0 shipped = LoadVerbList(QUIRBEL_LEXICON);
  static const TVerbs0 grown = Grown(shipped);
  for (const TVerbs0* verbs : {&shipped, &grown})
    for (const char* answer : kAnswers)
      benchmark::RegisterBenchmark(
          ("BM_LookUpVerb/" + std::to_string(verbs->size()) + "/" + answer).c_str(), LookUp, verbs, answer)
          ->Unit(benchmark::kMicrosecond)
          ->Repetitions(9)
          ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
