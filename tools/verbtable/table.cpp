/*
 * Conjugates every entry through the engine and writes one tab-separated row for each, checking
 * the stream before each row.
 */
#include "table.h"

#include <string>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "field_escape.h"

void WriteConjugationTable(const TVerbs0& verbs, bool noEnEndings, std::ostream& out, const VerbExtras* english) {
  for (std::size_t index = 0; index < verbs.size() && out; ++index) {
    const TVerb0& verb = verbs[index];
    // The participle has no number, person or gender, hence the empty arguments. A row has 3 + 2 *
    // 8 = 19 fields, 20 with the gloss.
    out << index << '\t' << EscapedField(DisplayInfinitive(verb.Infinitive, verb.Kind)) << '\t'
        << EscapedField(Conjugate(verb, "Partizip", "", 0, "", noEnEndings));
    for (const char* tense : {"Perfekt", "Plusquamperfekt"})
      for (const FormSlot& slot : kFormSlots)
        out << '\t' << EscapedField(Conjugate(verb, tense, slot.number, slot.person, slot.gender, noEnEndings));
    if (english) {
      const TVerbExtras* extras = FindVerbExtras(*english, verb.Infinitive);
      // An entry without extras still gets its tab, so the column count stays the same.
      out << '\t' << EscapedField(extras ? extras->English : std::string());
    }
    out << '\n';
  }
}
