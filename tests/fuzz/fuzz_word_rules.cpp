// The n-rule, the stem orthography and the letter routines on any two texts.
#include <cstdlib>

#include "engine/display_infinitive.h"
#include "engine/letters.h"
#include "engine/sound_rules.h"
#include "fuzz_input.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 2);
  const std::string& word = texts[0];
  const std::string& next = texts[1];

  // The n-rule only ever shortens the word, by at most two bytes.
  const std::string shortened = ApplyNRule(word, next);
  if (shortened.size() > word.size() || word.size() - shortened.size() > 2 ||
      word.compare(0, shortened.size(), shortened) != 0)
    std::abort();

  const std::string stem = AdjustStemOrthography(word, next);
  if (utf8::Length(stem) > utf8::Length(word) + 1) std::abort();  // at most one letter is added
  (void)AdjustStemOrthography(word, "t");

  if (CapitalizeFirst(word).size() != word.size()) std::abort();
  (void)IsFrenchVerb(word);
  (void)DisplayInfinitive(word, next);
  (void)utf8::Copy(word, static_cast<long long>(next.size()) - 2, static_cast<long long>(word.size() % 7) - 1);
  return 0;
}
