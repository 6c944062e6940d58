// Parses the shipped lexicon, and the same lines many times over, from bytes in memory:
// the reader's share of start-up, and its cost per line. Then what ticking "Méi Verben"
// adds once, the second list read and joined to the first, against the start's own
// reading of the lexicon and its side file.
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <string>

#include "lexicon/second_list.h"
#include "lexicon/verb_lexicon.h"
#include "lexicon/verb_list.h"

namespace {

std::string ShippedBytes() {
  std::ifstream file(QUIRBEL_LEXICON, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BM_ParseLexicon(benchmark::State& state) {
  std::string bytes;
  for (int copy = 0; copy < state.range(0); ++copy) bytes += ShippedBytes();
  std::size_t entries = 0;
  for (auto _ : state) {
    const TVerbs0 verbs = ParseVerbList(bytes);
    entries = verbs.size();
    benchmark::DoNotOptimize(verbs.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseLexicon)->Arg(1)->Arg(100)->ArgName("copies");

void Ignore(const std::string&) {}

void BM_LoadLexicon(benchmark::State& state) {
  std::size_t entries = 0;
  for (auto _ : state) {
    const VerbLexicon lexicon = LoadVerbLexicon(QUIRBEL_LEXICON, Ignore);
    entries = lexicon.Verbs.size();
    benchmark::DoNotOptimize(lexicon.Verbs.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMicrosecond);

void BM_LoadSecondList(benchmark::State& state) {
  const VerbLexicon first = LoadVerbLexicon(QUIRBEL_LEXICON, Ignore);
  std::size_t entries = 0;
  for (auto _ : state) {
    SecondList second(first, QUIRBEL_LEXICON);
    second.Load();
    entries = second.Second().Verbs.size();
    benchmark::DoNotOptimize(second.Joined());
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_LoadSecondList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
