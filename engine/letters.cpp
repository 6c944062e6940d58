/*
 * Capitalizes words and classifies letters and infinitives by lookup in the word tables. Lookups
 * compare whole entries, so a letter is passed as one complete UTF-8 character, and a prefixed
 * verb is not matched by its base.
 */
#include "letters.h"

#include <algorithm>
#include <string_view>

#include "text/utf8.h"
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
  // Accented letters take several bytes, so they are compared and replaced as whole characters;
  // the ASCII step below leaves their bytes alone because none lies between a and z.
  for (const CapitalPair& pair : kCapitals)
    if (first == pair.lower) return std::string(pair.upper) + word.substr(size);
  std::string result = word;
  if (result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

bool IsConsonant(std::string_view letter) { return IsListed(Consonants, letter); }

bool IsNDropLetter(std::string_view letter) { return IsListed(NDropLetters, letter); }

// The first byte of "é" always begins a character, so ending with these bytes is
// the same as ending with these six characters.
bool EndsWithEieren(std::string_view text) {
  constexpr std::string_view kEnding = "éieren";
  return text.size() >= kEnding.size() && text.substr(text.size() - kEnding.size()) == kEnding;
}

bool IsFrenchVerb(const std::string& infinitive) {
  // The ending alone is not enough: native verbs share it and are excluded by exact spelling.
  return EndsWithEieren(infinitive) && !IsListed(NonFrenchEieren, infinitive);
}
