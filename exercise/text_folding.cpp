/*
 * Folds UTF-8 text byte by byte into forms that can be compared: in lower case, without accents,
 * or cut into words and joined again. The functions share no state and can be chained:
 * SplitAtBlanks() followed by JoinedWords() trims both ends and turns a run of blanks into one
 * space. Beyond ASCII only certain two-byte sequences are acted on.
 */
#include "text_folding.h"

namespace {

// Latin-1 letters as the second byte of their UTF-8 form after C3 (U+00C0 to U+00FF).
constexpr bool IsLatin1Capital(unsigned char second) { return second >= 0x80 && second <= 0x9E && second != 0x97; }

// The plain letter of U+00C0 + i, or 0 for a character that has none (Æ, ×, ß, ÷...).
constexpr char kPlainLetters[65] =
    "AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0"
    "aaaaaa\0ceeeeiiii\0nooooo\0\0uuuuy\0y";

// size is the length of the blank in bytes and means something only when the result is true: for
// an ordinary letter it is left at 2.
bool IsBlankAt(std::string_view text, std::size_t i, std::size_t& size) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  size = 1;
  if (c == ' ' || (c >= '\t' && c <= '\r')) return true;
  size = 2;
  return c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
}

}  // namespace

std::string LowerCased(std::string_view text) {
  std::string lower(text);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(lower[i]);
    if (c >= 'A' && c <= 'Z') {
      lower[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < lower.size() && IsLatin1Capital(static_cast<unsigned char>(lower[i + 1]))) {
      // Capital and small letter lie 0x20 apart in the second byte: Ä is C3 84, ä is C3 A4.
      lower[i + 1] = static_cast<char>(static_cast<unsigned char>(lower[i + 1]) + 0x20);
      ++i;
    }
  }
  return lower;
}

std::string WithoutAccents(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const bool continued = next >= 0x80 && next <= 0xBF;
    // é is C3 A9, so index 0x29, which holds e. ß has no plain letter, so both its bytes are
    // copied.
    if (c == 0xC3 && continued && kPlainLetters[next - 0x80] != '\0') {
      plain += kPlainLetters[next - 0x80];
      ++i;
    } else if ((c == 0xCC && continued) || (c == 0xCD && next >= 0x80 && next <= 0xAF)) {
      ++i;  // a combining accent
    } else {
      plain += static_cast<char>(c);
    }
  }
  return plain;
}

// The words are views into text, which must outlive them.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0, size = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (IsBlankAt(text, i, size)) {
      if (i > start) words.push_back(text.substr(start, i - start));
      i += size;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) words.push_back(text.substr(start));
  return words;
}

std::string JoinedWords(const std::vector<std::string_view>& words) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += words[i];
  }
  return joined;
}
