/*
 * Indexes the first list twice, by infinitive and by each text a learner may type, then walks the
 * second list once and looks every entry up in both. Problems therefore come in the second list's
 * line order, at most one for each entry.
 */
#include "lists_check.h"

#include <map>

#include "lexicon/verb_list.h"
#include "lookup/typed_forms.h"

void CheckListsApart(std::string_view first, std::string_view second, const std::string& firstName,
                     const std::function<void(const LexiconProblem&)>& report) {
  std::map<std::string, std::size_t, std::less<>> lineOf;  // the first list's infinitives
  std::map<std::string, std::pair<std::string, std::size_t>, std::less<>> foundBy;
  LexiconLine line;
  for (LexiconLines lines(first); lines.Next(line);) {
    if (!IsEntryLine(line.text)) continue;
    const TVerb0 verb = ParseVerbLine(line.text);
    // emplace keeps the first line of an infinitive that occurs twice, whereas the forms below
    // keep the last entry, because that is the one the lookup finds.
    lineOf.emplace(verb.Infinitive, line.number);
    for (std::string& form : TypedForms(verb.Infinitive))
      foundBy.insert_or_assign(std::move(form), std::make_pair(verb.Infinitive, line.number));
  }
  for (LexiconLines lines(second); lines.Next(line);) {
    if (!IsEntryLine(line.text)) continue;
    const TVerb0 verb = ParseVerbLine(line.text);
    if (const auto both = lineOf.find(verb.Infinitive); both != lineOf.end()) {
      report({line.number,
              "'" + verb.Infinitive + "' is in " + firstName + " too, on line " + std::to_string(both->second)});
      continue;
    }
    for (const std::string& form : TypedForms(verb.Infinitive))
      if (const auto hidden = foundBy.find(form); hidden != foundBy.end()) {
        report({line.number, "typing '" + form + "' finds this entry, not '" + hidden->second.first + "' from " +
                                 firstName + " line " + std::to_string(hidden->second.second)});
        // One shared form is enough to report the entry.
        break;
      }
  }
}
