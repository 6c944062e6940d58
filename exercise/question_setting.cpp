/*
 * Reads a typed whole number strictly, digit by digit, and raises it to the least number of
 * questions.
 */
#include "question_setting.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

int ParseInt32(const std::string& text) {
  const auto invalid = [&] { return std::invalid_argument("\"" + text + "\" is an invalid integer"); };
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) throw invalid();
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) throw invalid();
  // Accumulated as a magnitude so that -2147483648 fits.
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') throw invalid();
    magnitude = magnitude * 10 + (text[i] - '0');
    // Checked after each digit, so the 64-bit sum cannot overflow however long the text is. One
    // more than INT32_MAX passes here for the sake of the negative range; 2147483648 without a
    // minus is refused below.
    if (magnitude > std::int64_t{INT32_MAX} + 1) throw invalid();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) throw invalid();
  return static_cast<int>(value);
}

std::optional<int> QuestionSettingFromInput(const std::string& typed) {
  if (typed.empty()) return std::nullopt;
  return std::max(5, ParseInt32(typed));
}
