#include "field_escape.h"

#include "text/utf8.h"

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  const char* const digits = "0123456789ABCDEF";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0x0F];
}

}  // namespace

std::string EscapedField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t size = utf8::CharSize(text, i);
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = size == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte == '\\') out += "\\\\";
    else if (byte == '\t') out += "\\t";
    else if (byte == '\r') out += "\\r";
    else if (byte == '\n') out += "\\n";
    else if (byte < 0x20 || byte == 0x7F) AppendHex(out, byte);
    else if (!c1) out.append(text.substr(i, size));
    else {
      AppendHex(out, byte);
      AppendHex(out, static_cast<unsigned char>(text[i + 1]));
    }
    i += size;
  }
  return out;
}
