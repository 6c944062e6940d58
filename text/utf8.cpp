/*
 * Walks UTF-8 text one character at a time. Counting and slicing both rest on CharSize, whose
 * result is at least 1, so the loops here advance on malformed bytes too.
 */
#include "utf8.h"

namespace utf8 {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Byte offset of character pos (1-based) or s.size() when the text is shorter.
std::size_t OffsetOf(std::string_view s, long long pos) {
  std::size_t i = 0;
  for (long long n = 1; n < pos && i < s.size(); ++n) i += CharSize(s, i);
  return i;
}

}  // namespace

std::size_t CharSize(std::string_view s, std::size_t i) {
  // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the end
  // of the text fails the tests below.
  const auto at = [&](std::size_t k) -> unsigned char {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
  };
  const unsigned char b0 = at(0);
  if (b0 < 0xC2 || b0 > 0xF4) return 1;  // ASCII, stray continuation, C0/C1, F5..FF
  const unsigned char b1 = at(1);
  // The second byte carries the strictness rules (no overlongs, no surrogates, <= U+10FFFF).
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 == 0xE0) lo = 0xA0;
  else if (b0 == 0xED) hi = 0x9F;
  else if (b0 == 0xF0) lo = 0x90;
  else if (b0 == 0xF4) hi = 0x8F;
  // A failed sequence gives up its first byte alone and the next call starts at the byte after it:
  // E0 80 80 counts as three characters.
  if (b1 < lo || b1 > hi) return 1;
  if (b0 < 0xE0) return 2;
  if (!IsContinuation(at(2))) return 1;
  if (b0 < 0xF0) return 3;
  if (!IsContinuation(at(3))) return 1;
  return 4;
}

std::size_t Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += CharSize(s, i)) ++n;
  return n;
}

std::string Copy(std::string_view s, long long pos, long long count) {
  if (pos < 1) return {};
  const std::size_t begin = OffsetOf(s, pos);
  if (begin >= s.size()) return {};
  if (count < 0) return std::string(s.substr(begin));
  std::size_t end = begin;
  for (long long n = 0; n < count && end < s.size(); ++n) end += CharSize(s, end);
  return std::string(s.substr(begin, end - begin));
}

std::string CopyFrom(std::string_view s, long long pos) { return Copy(s, pos, -1); }

std::string CharAt(std::string_view s, long long pos) { return Copy(s, pos, 1); }

std::size_t TailOffset(std::string_view s, std::size_t n) {
  const std::size_t len = Length(s);
  // With 5 characters and n = 2 the tail starts at position 4; n = 0 gives position 6, hence
  // s.size().
  return len <= n ? 0 : OffsetOf(s, static_cast<long long>(len - n) + 1);
}

}  // namespace utf8
