// The unlisted-verb analysis on any text: its three outputs always fit together.
#include <algorithm>
#include <cstdlib>

#include "engine/letters.h"
#include "engine/word_tables.h"
#include "lookup/unlisted_verb.h"

namespace {

template <typename Table>
bool Listed(const Table& table, const std::string& word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string infinitive(reinterpret_cast<const char*>(data), size);
  const UnlistedVerbAnalysis a = AnalyzeUnlistedVerb(infinitive);
  if (a.PrefixKind == "-") {
    if (a.BaseVerb != infinitive || !a.Prefix.empty()) std::abort();
    return 0;
  }
  const bool separable = a.PrefixKind == "S";
  if (!separable && a.PrefixKind != "I") std::abort();
  if (!(separable ? Listed(SeparablePrefixes, a.Prefix) : Listed(InseparablePrefixes, a.Prefix))) std::abort();
  if (IsFrenchVerb(a.BaseVerb)) std::abort();
  // The infinitive is the prefix, or for a separable one ending in n the prefix
  // without it before an n-drop letter, followed by the base verb.
  if (infinitive == a.Prefix + a.BaseVerb) return 0;
  const std::string shortened = a.Prefix.substr(0, a.Prefix.size() - 1);
  if (!separable || a.Prefix.back() != 'n' || infinitive != shortened + a.BaseVerb ||
      !IsNDropLetter(a.BaseVerb.substr(0, 1)))
    std::abort();
  return 0;
}
