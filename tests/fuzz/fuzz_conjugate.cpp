// An entry built from the input, conjugated in every tense, number, person and gender.
#include <cstdlib>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 8);
  TVerb0 verb;
  verb.Infinitive = texts[0];
  verb.Kind = texts[1].substr(0, 1);
  verb.ReflexiveCase = texts[2].substr(0, 1);
  verb.PrefixType = texts[3].substr(0, 1);
  verb.Auxiliary = texts[4].substr(0, 1);
  verb.ParticipleType = texts[5].substr(0, 1);
  verb.Participle = texts[6];
  const std::string& gender = texts[7];

  (void)DisplayInfinitive(verb.Infinitive, verb.Kind);
  for (bool noEn : {false, true}) {
    const std::string participle = Conjugate(verb, "Partizip", "", 0, "", noEn);
    for (const char* tense : {"Perfekt", "Plusquamperfekt", "?"})
      for (const char* number : {"singulier", "pluriel", ""})
        for (int person = -1; person <= 4; ++person) {
          const std::string form = Conjugate(verb, tense, number, person, gender, noEn);
          const bool inTable = person >= 1 && person <= 3;
          // A compound form always ends in the participle, after a blank.
          if (inTable != !form.empty()) std::abort();
          if (inTable && (form.size() <= participle.size() ||
                          form.compare(form.size() - participle.size(), participle.size(), participle) != 0 ||
                          form[form.size() - participle.size() - 1] != ' '))
            std::abort();
        }
  }
  return 0;
}
