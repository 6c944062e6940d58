// The unlisted-verb analysis on any text: its three outputs always fit together, and
// an infinitive made of a listed prefix and a base that is no French borrowing is split,
// after that prefix or one the search tries before it.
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

// Where a prefix stands in the order of the search: the separable table, then the
// inseparable one.
std::size_t SearchRank(const std::string& kind, const std::string& prefix) {
  const auto in = [&prefix](const auto& table) {
    return static_cast<std::size_t>(std::find(table.begin(), table.end(), prefix) - table.begin());
  };
  return kind == "S" ? in(SeparablePrefixes) : SeparablePrefixes.Count + in(InseparablePrefixes);
}

// The first byte picks a prefix, the second whether a final n is written before an
// n-dropping letter, the rest is the base.
void CheckSplit(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t pick = data[0] % (SeparablePrefixes.Count + InseparablePrefixes.Count);
  const bool separable = pick < static_cast<std::size_t>(SeparablePrefixes.Count);
  const std::string prefix(separable ? SeparablePrefixes[static_cast<int>(pick) + 1]
                                     : InseparablePrefixes[static_cast<int>(pick) - SeparablePrefixes.Count + 1]);
  const std::string base(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (IsFrenchVerb(base)) return;
  std::string written = prefix;
  if (separable && prefix.back() == 'n' && IsNDropLetter(base.substr(0, 1)) && data[1] % 2 == 1) written.pop_back();

  const UnlistedVerbAnalysis a = AnalyzeUnlistedVerb(written + base);
  const std::string kind = separable ? "S" : "I";
  if (a.PrefixKind == "-" || SearchRank(a.PrefixKind, a.Prefix) > SearchRank(kind, prefix)) std::abort();
  if (a.Prefix == prefix && a.PrefixKind == kind && a.BaseVerb != base) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckSplit(data, size);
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
