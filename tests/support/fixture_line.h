#pragma once
// Builds a lexicon line in the file's columns, padding by characters, for fixtures.

#include <cstddef>
#include <string>

inline std::string PadToColumns(const std::string& text, std::size_t characters) {
  std::size_t length = 0;
  for (unsigned char c : text) length += (c & 0xC0) != 0x80;  // counts lead bytes only
  return text + std::string(characters > length ? characters - length : 0, ' ');
}

// Infinitive in 1-20, codes in 21-30 (as written, e.g. "-A  H- N"), German in 31-50,
// French in 51-75, then the rest of the line.
inline std::string FixtureLine(const std::string& infinitive, const std::string& codes, const std::string& german,
                               const std::string& french, const std::string& rest = "") {
  return PadToColumns(infinitive, 20) + PadToColumns(codes, 10) + PadToColumns(german, 20) + PadToColumns(french, 25) +
         rest;
}
