/*
 * Walks text one character at a time, counting columns as it goes, to find bytes that are not
 * UTF-8 and characters a field must not hold. FirstInvalidUtf8 stops at the first bad byte, while
 * CheckCharacters goes on to the end and reports through its callback.
 */
#include "text_check.h"

#include <cstdio>

#include "lexicon/verb_list.h"
#include "text/utf8.h"

namespace {

// A stray byte has the size 1, as an ASCII character has; its high bit tells the two apart.
bool IsInvalidByte(std::string_view text, std::size_t i, std::size_t size) {
  return size == 1 && static_cast<unsigned char>(text[i]) >= 0x80;
}

// The code point of a one- or two-byte character.
unsigned CodePoint(std::string_view text, std::size_t i, std::size_t size) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  // The bytes 0xCC 0x81 give (0x0C << 6) | 0x01 = 0x301, a combining accent.
  return size == 1 ? b0 : ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
}

std::string UPlus(unsigned codePoint) {
  char text[8];
  std::snprintf(text, sizeof text, "U+%04X", codePoint);
  return text;
}

}  // namespace

std::optional<TextPosition> FirstInvalidUtf8(std::string_view bytes) {
  LexiconLine line;
  for (LexiconLines lines(bytes); lines.Next(line);) {
    long long column = 1;
    for (std::size_t i = 0; i < line.text.size(); ++column) {
      const std::size_t size = utf8::CharSize(line.text, i);
      if (IsInvalidByte(line.text, i, size)) return TextPosition{line.number, column};
      i += size;
    }
  }
  return std::nullopt;
}

std::string NotUtf8Message(const std::string& fileName, const TextPosition& position) {
  return "D'Datei \"" + fileName + "\" ass net an UTF-8 gespäichert (Zeil " + std::to_string(position.line) +
         ", Kolonn " + std::to_string(position.column) +
         "). Wierder mat Accente ginn dofir net richteg gewisen, an hir Froe kënnen net beäntwert ginn.";
}

void CheckCharacters(std::string_view text, long long firstColumn, const std::function<void(std::string)>& out) {
  long long column = firstColumn;
  for (std::size_t i = 0; i < text.size(); ++column) {
    const std::size_t size = utf8::CharSize(text, i);
    // Characters of three or four bytes start at U+0800, above the ranges tested below, so one
    // value stands for them all.
    const unsigned codePoint = size <= 2 ? CodePoint(text, i, size) : 0x800;
    // Built only for a fault: a clean field of millions of characters makes none.
    const auto at = [column] { return " in column " + std::to_string(column); };
    // Tested first: a lone byte 0x85 would otherwise pass for the control character U+0085.
    if (IsInvalidByte(text, i, size)) out("invalid UTF-8 byte" + at());
    else if (codePoint == '\t') out("tab character" + at());
    else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
      out("control character " + UPlus(codePoint) + at());
    else if (codePoint >= 0x300 && codePoint <= 0x36F)
      out("combining accent" + at() + ": write the letter precomposed (NFC)");
    i += size;
  }
}
