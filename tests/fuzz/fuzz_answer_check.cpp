// The answer check against a plain statement of it: word by word at each blank, every
// word as expected or the official spelling of the pronoun expected there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "fuzz_input.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    if (c == ' ') words.emplace_back();
    else words.back() += c;
  }
  return words;
}

bool Reference(const std::string& typed, const std::string& expected) {
  const std::vector<std::string> t = Words(typed), e = Words(expected);
  if (t.size() != e.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] != e[i] && !(e[i] == "äis" && t[i] == "eis") && !(e[i] == "ët" && t[i] == "et")) return false;
  return true;
}

// The expected form with the official spelling for every pronoun whose bit is set.
std::string Officially(const std::string& expected, unsigned bits) {
  std::string typed;
  const std::vector<std::string> words = Words(expected);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool pronoun = word == "äis" || word == "ët";
    const bool swap = pronoun && (bits & 1u) != 0;
    if (pronoun) bits = (bits >> 1) | (bits << 31);
    if (i > 0) typed += ' ';
    typed += !swap ? word : word == "äis" ? "eis" : "et";
  }
  return typed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 3);
  const std::string& typed = texts[0];
  const std::string& expected = texts[1];
  if (IsRightAnswer(typed, expected) != Reference(typed, expected)) std::abort();
  if (!IsRightAnswer(expected, expected)) std::abort();
  unsigned bits = 0;
  for (const char c : texts[2]) bits = bits * 31 + static_cast<unsigned char>(c);
  const std::string official = Officially(expected, bits);
  if (!IsRightAnswer(official, expected)) std::abort();
  // Never the other way round: the trainer's own spelling is what it expects.
  if (official != expected && IsRightAnswer(expected, official)) std::abort();
  return 0;
}
