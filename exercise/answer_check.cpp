#include "answer_check.h"

bool IsOfficialSpelling(std::string_view typed, std::string_view expected) {
  return (expected == "äis" && typed == "eis") || (expected == "ët" && typed == "et");
}

namespace {

// The text up to the next blank, and the rest after it (empty when there is none).
std::string_view NextWord(std::string_view& text, bool& more) {
  const std::size_t blank = text.find(' ');
  more = blank != std::string_view::npos;
  const std::string_view word = text.substr(0, blank);
  text = more ? text.substr(blank + 1) : std::string_view();
  return word;
}

}  // namespace

bool IsRightAnswer(std::string_view typed, std::string_view expected) {
  if (typed == expected) return true;
  // Word by word, each blank where the expected form has one.
  for (;;) {
    bool typedMore = false, expectedMore = false;
    const std::string_view typedWord = NextWord(typed, typedMore);
    const std::string_view expectedWord = NextWord(expected, expectedMore);
    if (typedWord != expectedWord && !IsOfficialSpelling(typedWord, expectedWord)) return false;
    if (typedMore != expectedMore) return false;
    if (!typedMore) return true;
  }
}
