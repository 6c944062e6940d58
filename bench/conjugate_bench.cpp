// Conjugates every entry of the shipped lexicon in all 17 forms of a question.
#include <benchmark/benchmark.h>

#include "engine/conjugate.h"
#include "lexicon/verb_list.h"

namespace {

// The arguments Conjugate takes after the verb. The participle has neither number nor person,
// hence the empty texts and 0; gender is set only for the third person singular.
struct Form {
  std::string tense;
  std::string number;
  int person;
  std::string gender;
};

// Built once, as the callers hold their texts: the benchmark times the conjugator alone.
const Form kForms[] = {
    {"Partizip", "", 0, ""},
    {"Perfekt", "singulier", 1, ""},
    {"Perfekt", "singulier", 2, ""},
    {"Perfekt", "singulier", 3, "m"},
    {"Perfekt", "singulier", 3, "f"},
    {"Perfekt", "singulier", 3, "n"},
    {"Perfekt", "pluriel", 1, ""},
    {"Perfekt", "pluriel", 2, ""},
    {"Perfekt", "pluriel", 3, ""},
    {"Plusquamperfekt", "singulier", 1, ""},
    {"Plusquamperfekt", "singulier", 2, ""},
    {"Plusquamperfekt", "singulier", 3, "m"},
    {"Plusquamperfekt", "singulier", 3, "f"},
    {"Plusquamperfekt", "singulier", 3, "n"},
    {"Plusquamperfekt", "pluriel", 1, ""},
    {"Plusquamperfekt", "pluriel", 2, ""},
    {"Plusquamperfekt", "pluriel", 3, ""},
};

// The lexicon is read before the timed loop, so its loading does not count. One iteration is a
// pass over all entries and forms; DoNotOptimize keeps the compiler from dropping results nobody
// reads.
void BM_ConjugateLexicon(benchmark::State& state) {
  const TVerbs0 verbs = LoadVerbList(QUIRBEL_LEXICON);
  for (auto _ : state)
    for (const TVerb0& verb : verbs)
      for (const Form& form : kForms)
        benchmark::DoNotOptimize(
            Conjugate(verb, form.tense, form.number, form.person, form.gender, state.range(0) != 0));
  // The forms made in one iteration. The rate over all iterations, inverted, is the time per form:
  // 1000 entries give 17,000 forms, and a pass of 17 ms shows as 1 µs.
  const double forms = static_cast<double>(verbs.size() * std::size(kForms));
  state.counters["entries"] = static_cast<double>(verbs.size());
  state.counters["per_form"] =
      benchmark::Counter(forms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Two runs, with Conjugate's last argument false, then true.
BENCHMARK(BM_ConjugateLexicon)->Arg(0)->Arg(1)->ArgName("noEn");

}  // namespace

BENCHMARK_MAIN();
