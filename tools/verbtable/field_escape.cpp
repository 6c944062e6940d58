#include "field_escape.h"

namespace {

// A C1 control is 0xC2 followed by 0x80..0x9F; 0xC2 never continues a character, so
// the bytes can be read one by one.
bool StartsC1(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

bool NeedsEscape(const std::string& text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  return byte < 0x20 || byte == 0x7F || byte == '\\' || StartsC1(text, i);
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
  while (i < text.size() && !NeedsEscape(text, i)) ++i;
  if (i == text.size()) return text;
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t plain = 0;  // start of the bytes not yet copied
  for (; i < text.size(); ++i) {
    if (!NeedsEscape(text, i)) continue;
    out.append(text, plain, i - plain);
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\\') out += "\\\\";
    else if (byte == '\t') out += "\\t";
    else if (byte == '\r') out += "\\r";
    else if (byte == '\n') out += "\\n";
    else if (byte != 0xC2) AppendHex(out, byte);
    else {
      AppendHex(out, byte);
      AppendHex(out, static_cast<unsigned char>(text[++i]));
    }
    plain = i + 1;
  }
  out.append(text, plain);
  return out;
}
