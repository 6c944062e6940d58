#include "check.h"

#include <algorithm>
#include <map>

#include "lexicon/lexicon_columns.h"
#include "lexicon/verb_list.h"
#include "lookup/typed_forms.h"
#include "text/utf8.h"

namespace {

// "TtN" as "T t N".
std::string Spaced(std::string_view codes) {
  std::string spaced;
  for (const char code : codes) spaced.append(spaced.empty() ? "" : " ").push_back(code);
  return spaced;
}

// Problems that concern single characters: encoding, tabs, decomposed letters.
void CheckCharacters(std::string_view line, std::vector<std::string>& out) {
  long long column = 1;
  for (std::size_t i = 0; i < line.size(); ++column) {
    const std::size_t size = utf8::CharSize(line, i);
    const auto b0 = static_cast<unsigned char>(line[i]);
    const auto b1 = size == 2 ? static_cast<unsigned char>(line[i + 1]) : 0;
    const bool combining = size == 2 && (b0 == 0xCC || (b0 == 0xCD && b1 <= 0xAF));  // U+0300..U+036F
    const char* problem = size == 1 && b0 >= 0x80 ? "invalid UTF-8 byte"
                          : b0 == '\t'            ? "tab character"
                          : combining             ? "combining accent"
                                                  : nullptr;
    if (problem)
      out.push_back(std::string(problem) + " in column " + std::to_string(column) +
                    (combining ? ": write the letter precomposed (NFC)" : ""));
    i += size;
  }
}

void CheckFields(std::string_view line, const TVerb0& verb, std::vector<std::string>& out) {
  for (const CodeColumn& code : kCodeColumns) {
    const std::string found = utf8::CharAt(line, code.column);
    const std::string_view documented = code.documented;
    if (found.empty())
      out.push_back(std::string(code.name) + " missing: the line ends before column " + std::to_string(code.column));
    else if (found.size() != 1 || documented.find(found[0]) == std::string_view::npos)
      out.push_back(std::string(code.name) + " '" + found + "' in column " + std::to_string(code.column) +
                    " is none of " + Spaced(documented));
  }
  for (long long column : kUnreadColumns) {
    const std::string found = utf8::CharAt(line, column);
    if (!found.empty() && found != " ")
      out.push_back("column " + std::to_string(column) + " is not read and should be blank");
  }

  const bool hyphen = verb.Infinitive.find('-') != std::string::npos;
  const bool prefixed = IsCode(verb.PrefixType, 'S') || IsCode(verb.PrefixType, 'I');
  if (prefixed && !hyphen) out.push_back("prefix type " + verb.PrefixType + " but the infinitive has no hyphen");
  if (!prefixed && hyphen) out.push_back("hyphen in the infinitive but no prefix type S or I");

  const bool stored = StoresParticiple(verb.ParticipleType);
  if (stored && verb.Participle.empty())
    out.push_back("participle type " + verb.ParticipleType + " needs a participle from column 76");
  if (!stored && !TrimTrailingBlanks(utf8::CopyFrom(line, kParticipleColumn)).empty())
    out.push_back("text from column 76 is not read for participle type '" + verb.ParticipleType + "'");

  if (IsCode(verb.Kind, 'P') && IsCode(verb.ReflexiveCase, '-'))
    out.push_back("pronominal verb with reflexive case '-'");

  const std::pair<const char*, const std::string*> texts[] = {
      {"infinitive", &verb.Infinitive}, {"German gloss", &verb.German}, {"French gloss", &verb.French}};
  for (const auto& [name, text] : texts) {
    if (text->empty()) out.push_back(std::string("empty ") + name);
    else if ((*text)[0] == ' ') out.push_back(std::string(name) + " begins with a blank");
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
                    std::vector<std::string>& out) {
  std::vector<std::size_t> reported;
  for (const std::string& form : TypedForms(infinitive)) {
    const auto [found, isNew] = lastFoundBy.try_emplace(form, EarlierEntry{infinitive, line});
    if (isNew) continue;
    const EarlierEntry hidden = found->second;
    found->second = {infinitive, line};
    if (hidden.infinitive == infinitive) continue;  // reported as a duplicate
    if (std::find(reported.begin(), reported.end(), hidden.line) != reported.end()) continue;
    reported.push_back(hidden.line);
    out.push_back("typing '" + form + "' finds this entry, not '" + hidden.infinitive + "' from line " +
                  std::to_string(hidden.line));
  }
}

}  // namespace

LexiconCheck CheckLexicon(std::string_view bytes) {
  LexiconCheck result;
  std::map<std::string, std::size_t> firstLineOf;
  std::map<std::string, EarlierEntry> lastFoundBy;
  for (const LexiconLine& line : SplitLexiconLines(bytes)) {
    std::vector<std::string> found;
    if (line.number == 1 && line.text.substr(0, 3) == "\xEF\xBB\xBF")
      found.push_back("byte-order mark at the start of the file");
    if (IsEntryLine(line.text)) {
      ++result.entries;
      CheckCharacters(line.text, found);
      const TVerb0 verb = ParseVerbLine(line.text);
      CheckFields(line.text, verb, found);
      const auto [earlier, isNew] = firstLineOf.emplace(verb.Infinitive, line.number);
      if (!isNew && !verb.Infinitive.empty())
        found.push_back("duplicate infinitive '" + verb.Infinitive + "', first on line " +
                        std::to_string(earlier->second));
      CheckShadowing(verb.Infinitive, line.number, lastFoundBy, found);
    }
    for (std::string& text : found) result.problems.push_back({line.number, std::move(text)});
  }
  return result;
}
