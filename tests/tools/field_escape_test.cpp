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
      {"\xC2\x85 \xC2\x9B", "\\xC2\\x85 \\xC2\\x9B"},                                  // C1 controls, NEL and CSI
      {"\xC2\xA0ëé€\xE2\x80\xA7\xE2\x80\xAA", "\xC2\xA0ëé€\xE2\x80\xA7\xE2\x80\xAA"},  // printable
      // Unicode line breaks, which some readers split rows at.
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"},
      // Bytes that are not UTF-8: stray, truncated, overlong, a surrogate.
      {"\x9B\xC2\xFF", "\\x9B\\xC2\\xFF"},
      {"ger\xEBnt", "ger\\xEBnt"},
      {"\xE2\x80", "\\xE2\\x80"},
      {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapedField(text), escaped) << text;
}

}  // namespace
