#include "sound_rules.h"

#include <algorithm>
#include <string_view>

#include "letters.h"
#include "utf8.h"
#include "word_tables.h"

namespace {

bool EndsWithByte(const std::string& word, char byte) { return !word.empty() && word.back() == byte; }

bool IsDoublingVowel(const std::string& letter) {
  constexpr std::string_view kVowels[] = {"i", "u", "o", "a", "ä", "ö", "ü"};
  return std::find(std::begin(kVowels), std::end(kVowels), letter) != std::end(kVowels);
}

}  // namespace

std::string ApplyNRule(const std::string& word, const std::string& next) {
  if (!EndsWithByte(word, 'n')) return word;
  if (!IsNDropLetter(utf8::CharAt(next, 1))) return word;
  // "n" is a single byte, so dropping characters here is dropping bytes.
  std::string shortened = word.substr(0, word.size() - 1);
  if (EndsWithByte(shortened, 'n')) shortened.pop_back();
  return shortened;
}

std::string AdjustStemOrthography(const std::string& stem, const std::string& ending) {
  // Taken once: later steps test the letters as received, not as changed.
  const std::string l1 = utf8::LastChar(stem);
  const std::string l2 = utf8::Length(stem) >= 2 ? utf8::LastChar(utf8::DropLast(stem, 1)) : "";
  const std::string e1 = utf8::CharAt(ending, 1);
  const bool beforeSOrT = e1 == "s" || e1 == "t";
  std::string s = stem;

  // Devoicing of the final consonant.
  if (l1 == "w" && beforeSOrT) {
    s = utf8::DropLast(s, 1) + "f";
  } else if (l1 == "d" && beforeSOrT) {
    s = l2 == "d" ? utf8::DropLast(s, 2) + "tt" : utf8::DropLast(s, 1) + "t";
  }

  // An e before a final m or n that follows another consonant.
  if ((l1 == "m" || l1 == "n") && IsConsonant(l2) && l2 != l1 && beforeSOrT) {
    s = utf8::DropLast(s, 1) + "e" + l1;
    constexpr std::string_view kLong = "ootem";
    if (s.size() >= kLong.size() && s.compare(s.size() - kLong.size(), kLong.size(), kLong) == 0)
      s.replace(s.find(kLong), kLong.size(), "otem");
  }

  // Doubling of the stressed vowel in the closed syllable.
  if (s == DoublingExceptions[1] || s == DoublingExceptions[2]) return s;
  if (!IsConsonant(l1) || !IsDoublingVowel(l2)) return s;
  const std::size_t length = utf8::Length(s);
  if (length > 2 && !IsConsonant(utf8::CharAt(s, static_cast<long long>(length) - 2))) return s;
  if (!beforeSOrT) return s;
  return utf8::DropLast(s, 2) + l2 + (l1 == "r" ? "e" : l2) + l1;
}
