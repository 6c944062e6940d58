// The whole lookup on a lexicon and an answer from the input: it always runs to the
// end and fills what the window shows consistently.
#include <cstdlib>

#include "engine/conjugate.h"
#include "fuzz_input.h"
#include "lexicon/verb_list.h"
#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 3);
  const TVerbs0 verbs = ParseVerbList(texts[0]);
  const std::string& answer = texts[1];
  const bool noEn = !texts[2].empty();

  const VerbLookup result = LookUpVerb(answer, verbs, noEn);
  if (result.Runs != (answer.size() >= 4)) std::abort();
  if (!result.Runs) {
    if (!result.Notes.empty() || !result.Heading.empty()) std::abort();
    return 0;
  }
  if (result.Heading.rfind("Konjugatioun vum Verb: ", 0) != 0) std::abort();
  const bool listed = result.Notes.size() == 1;
  if (!listed && result.Notes.size() != 3) std::abort();
  if (MemoLines(result.Notes).size() < result.Notes.size()) std::abort();

  // Only a listed impersonal verb leaves cells without a form, and then exactly ten.
  int dashes = 0;
  for (const FormGrid* grid : {&result.Perfekt, &result.Plusquamperfekt})
    for (int number = 1; number <= 2; ++number)
      for (int person = 1; person <= 3; ++person) {
        const std::string& cell = grid->Cell(number, person);
        if (cell.empty()) std::abort();
        dashes += cell == "------";
      }
  const bool impersonal = result.WorkingEntry.Kind == "I" || result.WorkingEntry.Kind == "i";
  if (dashes != (impersonal ? 10 : 0) || (impersonal && !listed)) std::abort();

  // A listed verb's cells are the conjugator's forms of its entry, the third person
  // singular of an impersonal one in the neuter.
  if (!listed) return 0;
  const char* const numbers[] = {"singulier", "pluriel"};
  for (const auto& [tense, grid] :
       {std::pair{"Perfekt", &result.Perfekt}, std::pair{"Plusquamperfekt", &result.Plusquamperfekt}})
    for (int number = 1; number <= 2; ++number)
      for (int person = 1; person <= 3; ++person) {
        const bool filled = !impersonal || (number == 1 && person == 3);
        const std::string form =
            filled ? Conjugate(result.WorkingEntry, tense, numbers[number - 1], person, impersonal ? "n" : "m", noEn)
                   : "------";
        if (grid->Cell(number, person) != form) std::abort();
      }
  return 0;
}
