// Any bytes as a lexicon file: the reader and the maintainers' lint agree on the
// entries, and every entry that the file's columns can hold, written back into them
// and read again, is the same entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lexicon/lexicon_columns.h"
#include "lexicon/verb_list.h"
#include "text/utf8.h"
#include "tools/verbtable/check.h"

namespace {

bool SameEntry(const TVerb0& a, const TVerb0& b) {
  return a.Infinitive == b.Infinitive && a.Kind == b.Kind && a.ReflexiveCase == b.ReflexiveCase &&
         a.PrefixType == b.PrefixType && a.Auxiliary == b.Auxiliary && a.ParticipleType == b.ParticipleType &&
         a.German == b.German && a.French == b.French && a.Participle == b.Participle;
}

// A code the columns hold as it is: one ASCII byte that ends no line.
bool Writable(const std::string& code) {
  return code.size() == 1 && static_cast<unsigned char>(code[0]) < 0x80 && code[0] != '\n' && code[0] != '\r';
}

void Pad(std::string& line, long long column) {
  const auto length = static_cast<long long>(utf8::Length(line));
  if (length >= column) std::abort();  // a field ran into the next one
  line.append(static_cast<std::size_t>(column - 1 - length), ' ');
}

// The entry in the file's columns, blanks where nothing is read.
std::string LineOf(const TVerb0& verb) {
  std::string line = verb.Infinitive;
  for (const CodeColumn& code : kCodeColumns) {
    Pad(line, code.column);
    line += verb.*code.field;
  }
  Pad(line, kGermanColumns.first);
  line += verb.German;
  Pad(line, kFrenchColumns.first);
  line += verb.French;
  if (StoresParticiple(verb.ParticipleType)) {
    Pad(line, kParticipleColumn);
    line += verb.Participle;
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TVerbs0 verbs = ParseVerbList(bytes);
  const std::size_t entries = CheckLexicon(bytes, [](const LexiconProblem& problem) {
    if (problem.line == 0 || problem.text.empty()) std::abort();
  });
  if (entries != verbs.size()) std::abort();
  for (const TVerb0& verb : verbs) {
    for (const std::string* code :
         {&verb.Kind, &verb.ReflexiveCase, &verb.PrefixType, &verb.Auxiliary, &verb.ParticipleType})
      if (code->size() > 1) std::abort();
    if (!verb.Infinitive.empty() && verb.Infinitive.back() == ' ') std::abort();

    bool writable = true;
    for (const CodeColumn& code : kCodeColumns) writable = writable && Writable(verb.*code.field);
    if (!writable) continue;
    const std::string line = LineOf(verb);
    const TVerb0 again = ParseVerbLine(line);
    if (!SameEntry(again, verb) || LineOf(again) != line) std::abort();
    // Each line end gives the same entry, also a line that ends the file without one.
    const TVerbs0 file = ParseVerbList("#\r" + line + "\r\n\n" + line + "\r" + line);
    if (file.size() != 3) std::abort();
    for (const TVerb0& read : file)
      if (!SameEntry(read, verb)) std::abort();
  }
  return 0;
}
