/*
 * Lints a lexicon in one pass over its lines. Each entry line is checked as raw columns and as the
 * parsed verb, then compared with the entries before it through two maps that live for the whole
 * pass. The helpers know no line numbers: they report through a callback that adds the current
 * one.
 */
#include "check.h"

#include <algorithm>
#include <map>
#include <vector>

#include "lexicon/lexicon_columns.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"
#include "lookup/typed_forms.h"

namespace {

// Takes one problem of the line being checked.
using LineReport = std::function<void(std::string)>;

// "TtN" as "T t N".
std::string Spaced(std::string_view codes) {
  std::string spaced;
  // The separator is chosen while the text is still empty for the first code, so no blank leads.
  for (const char code : codes) spaced.append(spaced.empty() ? "" : " ").push_back(code);
  return spaced;
}

// Needs the raw line beside the parsed verb: codes and unread columns are judged by position, the
// rules between fields by what the parser made of them.
void CheckFields(std::string_view line, const TVerb0& verb, const LineReport& out) {
  const LineColumns columns(line);
  for (const CodeColumn& code : kCodeColumns) {
    const std::string found(columns.Character(code.column));
    const std::string_view documented = code.documented;
    // A character of several bytes fails the size test, so the search for its first byte is made
    // for single bytes alone.
    if (found.empty())
      out(std::string(code.name) + " missing: the line ends before column " + std::to_string(code.column));
    else if (found.size() != 1 || documented.find(found[0]) == std::string_view::npos)
      out(std::string(code.name) + " '" + found + "' in column " + std::to_string(code.column) + " is none of " +
          Spaced(documented));
  }
  for (long long column : kUnreadColumns) {
    const std::string_view found = columns.Character(column);
    // An empty result means that the line ends before this column, which is as good as a blank.
    if (!found.empty() && found != " ") out("column " + std::to_string(column) + " is not read and should be blank");
  }

  const bool hyphen = verb.Infinitive.find('-') != std::string::npos;
  const bool prefixed = IsCode(verb.PrefixType, 'S') || IsCode(verb.PrefixType, 'I');
  if (prefixed && !hyphen) out("prefix type " + verb.PrefixType + " but the infinitive has no hyphen");
  if (!prefixed && hyphen) out("hyphen in the infinitive but no prefix type S or I");

  const bool stored = StoresParticiple(verb.ParticipleType);
  if (stored && verb.Participle.empty())
    out("participle type " + verb.ParticipleType + " needs a participle from column 76");
  // Trailing blanks are accepted here; one other character from the participle column on is enough
  // for a report.
  if (!stored && columns.From(kParticipleColumn).find_first_not_of(' ') != std::string_view::npos)
    out("text from column 76 is not read for participle type '" + verb.ParticipleType + "'");

  if (IsCode(verb.Kind, 'P') && IsCode(verb.ReflexiveCase, '-')) out("pronominal verb with reflexive case '-'");

  const std::pair<const char*, const std::string*> texts[] = {
      {"infinitive", &verb.Infinitive}, {"German gloss", &verb.German}, {"French gloss", &verb.French}};
  for (const auto& [name, text] : texts) {
    if (text->empty()) out(std::string("empty ") + name);
    else if ((*text)[0] == ' ') out(std::string(name) + " begins with a blank");
  }
}

struct EarlierEntry {
  std::string infinitive;
  std::size_t line;
};

// The lookup takes the last entry that a typed text finds, so a later entry whose
// written form also finds an earlier one hides that one for this text. Each form
// remembers the last entry it found, which keeps the check linear in the file.
void CheckShadowing(const std::string& infinitive, std::size_t line, std::map<std::string, EarlierEntry>& lastFoundBy,
                    const LineReport& out) {
  // Earlier lines already named for this entry: several of its forms can hide the same entry, and
  // one report is enough.
  std::vector<std::size_t> reported;
  for (const std::string& form : TypedForms(infinitive)) {
    const auto [found, isNew] = lastFoundBy.try_emplace(form, EarlierEntry{infinitive, line});
    if (isNew) continue;
    // Has to be a copy, because the next statement overwrites the map's value.
    const EarlierEntry hidden = found->second;
    found->second = {infinitive, line};
    // This also passes over a form that TypedForms might give twice for one entry. The map is
    // updated before this test, so a duplicate still becomes the form's latest holder.
    if (hidden.infinitive == infinitive) continue;  // reported as a duplicate
    if (std::find(reported.begin(), reported.end(), hidden.line) != reported.end()) continue;
    reported.push_back(hidden.line);
    out("typing '" + form + "' finds this entry, not '" + hidden.infinitive + "' from line " +
        std::to_string(hidden.line));
  }
}

}  // namespace

std::size_t CheckLexicon(std::string_view bytes, const std::function<void(const LexiconProblem&)>& report) {
  std::size_t entries = 0;
  std::map<std::string, std::size_t> firstLineOf;
  std::map<std::string, EarlierEntry> lastFoundBy;
  LexiconLine line;
  // Captures line by reference, so a report carries the number of the line being read at that
  // moment.
  const LineReport out = [&](std::string text) { report({line.number, std::move(text)}); };
  for (LexiconLines lines(bytes); lines.Next(line);) {
    // Stands before the entry test so that the mark is found even when the first line is no entry.
    if (line.number == 1 && line.text.substr(0, 3) == "\xEF\xBB\xBF") out("byte-order mark at the start of the file");
    if (!IsEntryLine(line.text)) continue;
    ++entries;
    CheckCharacters(line.text, 1, out);
    const TVerb0 verb = ParseVerbLine(line.text);
    CheckFields(line.text, verb, out);
    // emplace leaves an existing value alone, so a third occurrence still refers to the first
    // line. Empty infinitives are left to CheckFields, which reports them itself.
    const auto [earlier, isNew] = firstLineOf.emplace(verb.Infinitive, line.number);
    if (!isNew && !verb.Infinitive.empty())
      out("duplicate infinitive '" + verb.Infinitive + "', first on line " + std::to_string(earlier->second));
    CheckShadowing(verb.Infinitive, line.number, lastFoundBy, out);
  }
  return entries;
}
