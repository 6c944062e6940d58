/*
 * Runs each answer through the verb lookup and prints the result as tagged, tab-separated lines
 * closed by an empty line.
 */
#include "lookup_blocks.h"

#include "field_escape.h"
#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"

namespace {

// Cell takes the number first, 1 for singular and 2 for plural, then the person, so each person
// gives one row with both numbers.
void WriteGrid(const char* name, const FormGrid& grid, std::ostream& out) {
  for (int person = 1; person <= 3; ++person)
    out << name << '\t' << person << '\t' << EscapedField(grid.Cell(1, person)) << '\t'
        << EscapedField(grid.Cell(2, person)) << '\n';
}

}  // namespace

void WriteLookupBlocks(const TVerbs0& verbs, const std::vector<std::string>& answers, bool noEnEndings,
                       std::ostream& out) {
  for (const std::string& answer : answers) {
    if (!out) return;
    const VerbLookup result = LookUpVerb(answer, verbs, noEnEndings);
    if (!result.Runs) {
      // A skipped answer still gets its block, so the nth block belongs to the nth answer.
      out << "skipped\n\n";
      continue;
    }
    out << "title\t" << EscapedField(result.Heading) << '\n';
    // One line per line of the memo, which breaks a note where it holds CR or LF.
    for (const std::string& line : MemoLines(result.Notes)) out << "note\t" << EscapedField(line) << '\n';
    WriteGrid("PC", result.Perfekt, out);
    WriteGrid("PQP", result.Plusquamperfekt, out);
    out << '\n';
  }
}
