#include "letters.h"

#include <algorithm>
#include <string_view>

#include "sound_rules.h"
#include "utf8.h"
#include "word_tables.h"

namespace {

template <typename Table>
bool IsListed(const Table& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

struct CapitalPair {
  std::string_view lower, upper;
};
constexpr CapitalPair kCapitals[] = {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"ë", "Ë"}};

}  // namespace

std::string CapitalizeFirst(const std::string& word) {
  if (word.empty()) return word;
  const std::size_t size = utf8::CharSize(word, 0);
  const std::string_view first(word.data(), size);
  for (const CapitalPair& pair : kCapitals)
    if (first == pair.lower) return std::string(pair.upper) + word.substr(size);
  std::string result = word;
  if (result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

bool IsConsonant(std::string_view letter) { return IsListed(Consonants, letter); }

bool IsNDropLetter(std::string_view letter) { return IsListed(NDropLetters, letter); }

bool IsFrenchVerb(const std::string& infinitive) {
  constexpr std::string_view kEnding = "éieren";
  if (infinitive.size() < kEnding.size() ||
      infinitive.compare(infinitive.size() - kEnding.size(), kEnding.size(), kEnding) != 0)
    return false;
  return !IsListed(NonFrenchEieren, infinitive);
}

std::string DisplayInfinitive(const std::string& infinitive, const std::string& kind) {
  std::string shown = infinitive;
  const std::size_t hyphen = infinitive.find('-');
  if (hyphen != std::string::npos) {
    const std::string base = infinitive.substr(hyphen + 1);
    shown = ApplyNRule(infinitive.substr(0, hyphen), base) + base;
  }
  return kind == "P" ? "sech " + shown : shown;
}
