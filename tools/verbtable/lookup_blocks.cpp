#include "lookup_blocks.h"

#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"

namespace {

void WriteGrid(const char* name, const FormGrid& grid, std::ostream& out) {
  for (int person = 1; person <= 3; ++person)
    out << name << '\t' << person << '\t' << grid.Cell(1, person) << '\t' << grid.Cell(2, person) << '\n';
}

}  // namespace

void WriteLookupBlocks(const TVerbs0& verbs, const std::vector<std::string>& answers, bool noEnEndings,
                       std::ostream& out) {
  for (const std::string& answer : answers) {
    const VerbLookup result = LookUpVerb(answer, verbs, noEnEndings);
    if (!result.Runs) {
      out << "skipped\n\n";
      continue;
    }
    out << "title\t" << result.Heading << '\n';
    for (const std::string& line : MemoLines(result.Notes)) out << "note\t" << line << '\n';
    WriteGrid("PC", result.Perfekt, out);
    WriteGrid("PQP", result.Plusquamperfekt, out);
    out << '\n';
  }
}
