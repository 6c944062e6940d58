#include "field_escape.h"

#include "text/utf8.h"

namespace {

// How many bytes from i are written as \xNN: a C1 control (0xC2 0x80..0x9F), a line or
// paragraph separator (U+2028, U+2029), which readers that split on Unicode line breaks
// take for a line end, or a byte that is not part of well-formed UTF-8; else 0. The
// backslash and the C0 controls are one byte each and handled by the caller.
std::size_t HexBytesAt(const std::string& text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x80) return byte < 0x20 || byte == 0x7F ? 1 : 0;
  const std::size_t size = utf8::CharSize(text, i);
  if (size == 1) return 1;
  const auto next = static_cast<unsigned char>(text[i + 1]);
  if (byte == 0xC2 && next < 0xA0) return 2;
  if (byte == 0xE2 && next == 0x80 && (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) return 3;
  return 0;
}

bool NeedsEscape(const std::string& text, std::size_t i) { return text[i] == '\\' || HexBytesAt(text, i) > 0; }

// The next character's start: characters are read whole, so that no trail byte is taken
// for a stray one.
std::size_t Next(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) < 0x80 ? i + 1 : i + utf8::CharSize(text, i);
}

void AppendHex(std::string& out, unsigned char byte) {
  const char* const digits = "0123456789ABCDEF";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0x0F];
}

}  // namespace

std::string EscapedField(std::string text) {
  std::size_t i = 0;
  while (i < text.size() && !NeedsEscape(text, i)) i = Next(text, i);
  if (i == text.size()) return text;
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t plain = 0;  // start of the bytes not yet copied
  while (i < text.size()) {
    if (!NeedsEscape(text, i)) {
      i = Next(text, i);
      continue;
    }
    out.append(text, plain, i - plain);
    const char byte = text[i];
    std::size_t size = 1;
    if (byte == '\\') out += "\\\\";
    else if (byte == '\t') out += "\\t";
    else if (byte == '\r') out += "\\r";
    else if (byte == '\n') out += "\\n";
    else {
      size = HexBytesAt(text, i);
      for (std::size_t k = 0; k < size; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
    }
    i += size;
    plain = i;
  }
  out.append(text, plain);
  return out;
}
