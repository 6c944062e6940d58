#include "tools/verbtable/field_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapedField, ControlCharactersAndTheBackslash) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"ech hu gekaaft", "ech hu gekaaft"},
      {"a\tb\rc\nd", "a\\tb\\rc\\nd"},
      {"\\", "\\\\"},
      {"\\t", "\\\\t"},  // a typed backslash and t stay apart from an escaped tab
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1B[2J\x7F\x1F", "\\x1B[2J\\x7F\\x1F"},
      {"\xC2\x85 \xC2\x9B", "\\xC2\\x85 \\xC2\\x9B"},        // C1 controls, NEL and CSI
      {"\xC2\xA0ëé\xE2\x80\xA8", "\xC2\xA0ëé\xE2\x80\xA8"},  // printable, and U+2028 breaks no line
      {"\x9B\xC2\xFF", "\x9B\xC2\xFF"},                      // stray bytes stay
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapedField(text), escaped) << text;
}

}  // namespace
