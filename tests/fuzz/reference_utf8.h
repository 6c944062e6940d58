#pragma once
// A plain UTF-8 splitter to check the text routines against: it decodes each sequence
// to its code point and keeps it whole only when that is a well-formed one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The characters of s, each as its bytes; a byte of no well-formed sequence is one.
inline std::vector<std::string> ReferenceCharacters(std::string_view s) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 1;
    std::uint32_t point = lead;
    if (lead >= 0xC0 && lead < 0xE0) length = 2, point = lead & 0x1F;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3, point = lead & 0x0F;
    else if (lead >= 0xF0 && lead < 0xF8) length = 4, point = lead & 0x07;
    bool whole = length > 1 && i + length <= s.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      whole = (next & 0xC0) == 0x80;
      point = point << 6 | (next & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    whole = whole && point >= least[length] && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
    if (!whole) length = 1;
    chars.emplace_back(s.substr(i, length));
    i += length;
  }
  return chars;
}

// Count characters from position pos (1-based): none from position 0 or past the end,
// the rest for a negative count or one that runs past the end.
inline std::string ReferenceCopy(const std::vector<std::string>& chars, long long pos, long long count) {
  std::string piece;
  if (pos < 1) return piece;
  for (long long i = pos - 1; i < static_cast<long long>(chars.size()) && (count < 0 || i < pos - 1 + count); ++i)
    piece += chars[static_cast<std::size_t>(i)];
  return piece;
}
