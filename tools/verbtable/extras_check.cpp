/*
 * Compares the side file with the lexicon in four steps that fix the order of the reports. The
 * lexicon is read into a list of entries with an index by infinitive, then the side file's header
 * is looked at. ReadVerbExtras next hands over rows and format faults through two callbacks, and
 * the row callback marks the entries it meets. The entries left unmarked are reported last.
 */
#include "extras_check.h"

#include <map>
#include <vector>

#include "engine/conjugate.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"

namespace {

// An entry of the lexicon with its line, by which the order of the rows is judged; hasRow is set
// once a row names it.
struct LexiconEntry {
  std::size_t line;
  TVerb0 verb;
  bool hasRow = false;
};

}  // namespace

std::size_t CheckVerbExtras(std::string_view lexiconBytes, std::string_view sideBytes,
                            const std::function<void(const ExtrasProblem&)>& report) {
  // Each infinitive once, at its first entry: a repeated one is the lexicon lint's.
  std::vector<LexiconEntry> entries;
  std::map<std::string, std::size_t, std::less<>> indexOf;
  LexiconLine line;
  for (LexiconLines lines(lexiconBytes); lines.Next(line);) {
    if (!IsEntryLine(line.text)) continue;
    TVerb0 verb = ParseVerbLine(line.text);
    // The index stored is the size before the push, thus the new entry's position. A repeated
    // infinitive is not pushed, which keeps index and list in step.
    if (indexOf.emplace(verb.Infinitive, entries.size()).second) entries.push_back({line.number, std::move(verb)});
  }

  // The reader takes the earlier releases' headers too; the shipped file has the current one.
  for (LexiconLines lines(sideBytes); lines.Next(line);) {
    // Skips ahead to the first entry line, the one compared with the old headers; the break below
    // ends the loop after it.
    if (!IsEntryLine(line.text)) continue;
    if (line.text == kThreeColumnVerbExtrasHeader || line.text == kFiveColumnVerbExtrasHeader)
      report({ProblemFile::SideFile, line.number,
              "the header of an earlier release: write \"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\t"
              "optional_reflexive\" and give each row six fields"});
    break;
  }

  std::size_t rows = 0;
  // Points into entries, which must not grow from here on, or the pointer would dangle.
  const LexiconEntry* previous = nullptr;
  ReadVerbExtras(
      sideBytes,
      [&](VerbExtrasRow&& row) {
        // Counted before the lookup, so rows that name no entry are in the result too.
        ++rows;
        const auto out = [&](std::string text) { report({ProblemFile::SideFile, row.line, std::move(text)}); };
        const auto found = indexOf.find(row.infinitive);
        if (found == indexOf.end()) {
          out("'" + row.infinitive + "' is no infinitive of the lexicon");
          return;
        }
        LexiconEntry& entry = entries[found->second];
        entry.hasRow = true;
        if (previous && entry.line < previous->line)
          out("'" + row.infinitive + "' stands before '" + previous->verb.Infinitive +
              "' in the lexicon: the rows follow its order");
        previous = &entry;
        // Builds the participle both ways, as the two calls differ in their last argument alone.
        // If both come out the same, the report takes the first wording, without the remark on
        // -en.
        const std::string built = Conjugate(entry.verb, "Partizip", "", 0, "", false);
        const std::string shortened = Conjugate(entry.verb, "Partizip", "", 0, "", true);
        for (const std::string& participle : row.extras.Participles)
          if (participle == built || participle == shortened)
            out("participle '" + participle + "' is the one the program builds" +
                (participle == built ? "" : " without the optional -en"));
        // The first test keeps a row without another auxiliary from matching an entry whose own is
        // empty.
        if (!row.extras.OtherAuxiliary.empty() && row.extras.OtherAuxiliary == entry.verb.Auxiliary)
          out(std::string("other auxiliary '") + (IsCode(entry.verb.Auxiliary, 'H') ? "hunn" : "sinn") +
              "' is the entry's own");
        if (row.extras.Persons != kEveryPerson && IsImpersonal(entry.verb))
          out("persons '" + PersonsField(row.extras.Persons) +
              "' for an impersonal entry, which is asked in the third person singular alone");
        const std::string& optional = row.extras.OptionalReflexive;
        // Leaves the callback, so a check that concerns all rows has to stand above this line.
        if (optional.empty()) return;
        // What a pronominal entry may leave out is its own pronoun; an impersonal entry
        // has no form with a reflexive, and one is added with hunn alone.
        const char* ownCase = IsCode(entry.verb.ReflexiveCase, 'D') ? "D" : "A";
        // A reflexive case other than D counts as A, so such a pronominal entry accepts A alone.
        if (IsCode(entry.verb.Kind, 'P') && optional != ownCase)
          out("optional_reflexive '" + optional + "' for a pronominal entry of case " + ownCase +
              ": give its own case (column 22)");
        if (IsImpersonal(entry.verb)) out("optional_reflexive '" + optional + "' for an impersonal entry");
        else if (!IsCode(entry.verb.Kind, 'P') && !IsCode(entry.verb.Auxiliary, 'H') &&
                 row.extras.OtherAuxiliary != "H")
          out("optional_reflexive '" + optional + "' for an entry of sinn alone: a reflexive pronoun takes hunn");
      },
      [&](VerbExtrasProblem&& problem) {
        report({ProblemFile::SideFile, problem.line, std::move(problem.text)});
      });

  // Goes through the entries in lexicon order. An infinitive that the lexicon repeats is reported
  // once, at its first line, because later ones were not taken into the list.
  for (const LexiconEntry& entry : entries)
    if (!entry.hasRow)
      report({ProblemFile::Lexicon, entry.line, "no row for '" + entry.verb.Infinitive + "' in the side file"});
  return rows;
}
