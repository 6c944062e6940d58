// The number of questions as the learner types it, against a conversion written
// plainly: the same number, or the same refusal with the same message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "exercise/question_setting.h"

namespace {

// Blanks or tabs, an optional sign, then decimal digits alone, within 32 bits.
std::optional<std::int32_t> Reference(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::string digits = text.substr(i);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 10) return std::nullopt;
  const long long value = (negative ? -1 : 1) * std::stoll(digits);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Reference(text);
  try {
    const int value = ParseInt32(text);
    if (!expected || value != *expected) std::abort();
  } catch (const std::invalid_argument& error) {
    // what() ends at the text's first NUL byte, if it has one.
    const std::string message = "\"" + text + "\" is an invalid integer";
    if (expected || std::string(error.what()) != message.c_str()) std::abort();
  }
  // The menu's setting: nothing for an empty entry, else at least 5.
  try {
    const std::optional<int> setting = QuestionSettingFromInput(text);
    if (text.empty() ? setting.has_value() : setting != std::max(5, *expected)) std::abort();
  } catch (const std::invalid_argument&) {
    if (expected || text.empty()) std::abort();
  }
  return 0;
}
