#include "table.h"

#include <string>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "field_escape.h"

namespace {

struct FormSlot {
  const char* number;
  int person;
  const char* gender;
};

constexpr FormSlot kSlots[] = {
    {"singulier", 1, ""},  {"singulier", 2, ""}, {"singulier", 3, "m"}, {"singulier", 3, "f"},
    {"singulier", 3, "n"}, {"pluriel", 1, ""},   {"pluriel", 2, ""},    {"pluriel", 3, ""},
};

}  // namespace

void WriteConjugationTable(const TVerbs0& verbs, bool noEnEndings, std::ostream& out) {
  for (std::size_t index = 0; index < verbs.size() && out; ++index) {
    const TVerb0& verb = verbs[index];
    out << index << '\t' << EscapedField(DisplayInfinitive(verb.Infinitive, verb.Kind)) << '\t'
        << EscapedField(Conjugate(verb, "Partizip", "", 0, "", noEnEndings));
    for (const char* tense : {"Perfekt", "Plusquamperfekt"})
      for (const FormSlot& slot : kSlots)
        out << '\t' << EscapedField(Conjugate(verb, tense, slot.number, slot.person, slot.gender, noEnEndings));
    out << '\n';
  }
}
