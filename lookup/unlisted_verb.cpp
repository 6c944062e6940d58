#include "unlisted_verb.h"

#include <string_view>

#include "engine/letters.h"
#include "engine/word_tables.h"
#include "text/utf8.h"

namespace {

// Every prefix is well-formed UTF-8, so beginning with its bytes is the same as
// beginning with its characters, and the remainder starts on a character boundary.
bool BeginsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The written form of P in the infinitive: P without its final n where the
// character after the shortened prefix is one before which the n-rule drops it.
std::string_view WrittenPrefix(std::string_view infinitive, std::string_view prefix) {
  if (prefix.empty() || prefix.back() != 'n') return prefix;
  const std::string_view shortened = prefix.substr(0, prefix.size() - 1);
  if (!BeginsWith(infinitive, shortened) || infinitive.size() == shortened.size()) return prefix;
  const std::size_t next = utf8::CharSize(infinitive, shortened.size());
  return IsNDropLetter(infinitive.substr(shortened.size(), next)) ? shortened : prefix;
}

// The remainder after the written prefix, when it is there and no French borrowing.
bool Split(const std::string& infinitive, std::string_view written, std::string& remainder) {
  if (!BeginsWith(infinitive, written)) return false;
  remainder = infinitive.substr(written.size());
  return !IsFrenchVerb(remainder);
}

}  // namespace

UnlistedVerbAnalysis AnalyzeUnlistedVerb(const std::string& infinitive) {
  std::string remainder;
  for (std::string_view prefix : SeparablePrefixes)
    if (Split(infinitive, WrittenPrefix(infinitive, prefix), remainder)) return {remainder, std::string(prefix), "S"};
  for (std::string_view prefix : InseparablePrefixes)
    if (Split(infinitive, prefix, remainder)) return {remainder, std::string(prefix), "I"};
  return {infinitive, "", "-"};
}
