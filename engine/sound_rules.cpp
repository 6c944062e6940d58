#include "sound_rules.h"

#include <algorithm>

#include "letters.h"
#include "text/utf8.h"
#include "word_tables.h"

namespace {

bool EndsWithN(std::string_view word) { return !word.empty() && word.back() == 'n'; }

bool IsDoublingVowel(std::string_view letter) {
  constexpr std::string_view kVowels[] = {"i", "u", "o", "a", "ä", "ö", "ü"};
  return std::find(std::begin(kVowels), std::end(kVowels), letter) != std::end(kVowels);
}

}  // namespace

std::size_t NRuleDroppedBytes(std::string_view word, std::string_view next) {
  // Every n-dropping letter is ASCII: the first byte stands for the first character.
  if (!EndsWithN(word) || !IsNDropLetter(next.substr(0, 1))) return 0;
  return EndsWithN(word.substr(0, word.size() - 1)) ? 2 : 1;  // "n" is one byte
}

std::string ApplyNRule(const std::string& word, const std::string& next) {
  return word.substr(0, word.size() - NRuleDroppedBytes(word, next));
}

std::string AdjustStemOrthography(const std::string& stem, const std::string& ending) {
  // Taken once: later steps test the letters as received, not as changed.
  const std::size_t l1At = utf8::TailOffset(stem, 1);
  const std::size_t l2At = utf8::TailOffset(stem, 2);
  const std::string_view view(stem);
  const std::string_view l1 = view.substr(l1At);
  const std::string_view l2 = l2At == l1At ? std::string_view() : view.substr(l2At, l1At - l2At);
  const bool beforeSOrT = !ending.empty() && (ending[0] == 's' || ending[0] == 't');
  std::string s = stem;

  // Devoicing of the final consonant.
  if (l1 == "w" && beforeSOrT) {
    s.replace(l1At, std::string::npos, "f");
  } else if (l1 == "d" && beforeSOrT) {
    s.replace(l2 == "d" ? l2At : l1At, std::string::npos, l2 == "d" ? "tt" : "t");
  }

  // An e before a final m or n that follows another consonant.
  if ((l1 == "m" || l1 == "n") && IsConsonant(l2) && l2 != l1 && beforeSOrT) {
    s.insert(l1At, "e");
    constexpr std::string_view kLong = "ootem";
    if (s.size() >= kLong.size() && s.compare(s.size() - kLong.size(), kLong.size(), kLong) == 0)
      s.replace(s.find(kLong), kLong.size(), "otem");
  }

  // Doubling of the stressed vowel in the closed syllable.
  if (s == DoublingExceptions[1] || s == DoublingExceptions[2]) return s;
  if (!IsConsonant(l1) || !IsDoublingVowel(l2) || !beforeSOrT) return s;
  const std::size_t lastTwo = utf8::TailOffset(s, 2);
  if (lastTwo > 0) {  // more than two letters: the one before must be a consonant
    const std::size_t third = utf8::TailOffset(s, 3);
    if (!IsConsonant(std::string_view(s).substr(third, lastTwo - third))) return s;
  }
  s.resize(lastTwo);
  s.append(l2).append(l1 == "r" ? std::string_view("e") : l2).append(l1);
  return s;
}
