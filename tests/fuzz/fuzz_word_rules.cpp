// The n-rule, the UTF-8 slicing, the capitals and the stem orthography on any two
// texts, against reference versions written plainly here.
#include <algorithm>
#include <cstdlib>

#include "engine/display_infinitive.h"
#include "engine/letters.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "fuzz_input.h"
#include "reference_utf8.h"
#include "text/utf8.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The n-rule as the grammar states it: a final n goes before an n-dropping letter, and
// both letters of a final nn.
std::size_t ReferenceDroppedBytes(const std::string& word, const std::string& next) {
  const std::vector<std::string> first = ReferenceCharacters(next);
  const bool dropping =
      !first.empty() && std::find(NDropLetters.begin(), NDropLetters.end(), first.front()) != NDropLetters.end();
  if (!dropping || word.empty() || word.back() != 'n') return 0;
  return word.size() >= 2 && word[word.size() - 2] == 'n' ? 2 : 1;
}

void CheckNRule(const std::string& word, const std::string& next) {
  const std::size_t dropped = ReferenceDroppedBytes(word, next);
  Require(NRuleDroppedBytes(word, next) == dropped);
  Require(ApplyNRule(word, next) == word.substr(0, word.size() - dropped));
}

// Positions and counts from the input, around the edges of the text.
long long PositionFrom(unsigned char byte, std::size_t length, int lowest) {
  return static_cast<long long>(byte % (length + 4)) + lowest;
}

void CheckSlicing(const std::string& s, const std::string& choices) {
  const std::vector<std::string> chars = ReferenceCharacters(s);
  const std::size_t n = chars.size();
  Require(utf8::Length(s) == n);
  std::size_t offset = 0;
  for (const std::string& c : chars) {
    Require(utf8::CharSize(s, offset) == c.size());
    offset += c.size();
  }

  const auto length = static_cast<long long>(n);
  std::vector<std::pair<long long, long long>> slices = {{0, 1},      {1, 0},      {1, -1},
                                                         {1, length}, {length, 1}, {length + 1, 1}};
  for (std::size_t i = 0; i + 1 < choices.size() && i < 8; i += 2)
    slices.emplace_back(PositionFrom(static_cast<unsigned char>(choices[i]), n, -1),
                        PositionFrom(static_cast<unsigned char>(choices[i + 1]), n, -2));
  for (const auto& [pos, count] : slices) {
    const std::string expected = ReferenceCopy(chars, pos, count);
    Require(utf8::Copy(s, pos, count) == expected);
    if (count == 1) Require(utf8::CharAt(s, pos) == expected);
    if (count < 0) Require(utf8::CopyFrom(s, pos) == expected);
  }

  // Cut anywhere, the two pieces give the text back.
  std::vector<long long> cuts = {0, 1, length - 1, length, length + 1};
  for (std::size_t i = 0; i < choices.size() && i < 4; ++i)
    cuts.push_back(PositionFrom(static_cast<unsigned char>(choices[i]), n, -1));
  for (long long k : cuts) {
    if (k < 0) continue;
    Require(utf8::Copy(s, 1, k) + utf8::CopyFrom(s, k + 1) == s);
  }

  for (std::size_t last : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, n, n + 1}) {
    std::size_t begin = 0;
    for (std::size_t i = 0; n > last && i < n - last; ++i) begin += chars[i].size();
    Require(utf8::TailOffset(s, last) == begin);
  }
}

// Capitals change the first character only, and a second time nothing.
void CheckCapitals(const std::string& word) {
  const std::string capitalized = CapitalizeFirst(word);
  if (word.empty()) {
    Require(capitalized.empty());
    return;
  }
  Require(capitalized.size() == word.size());
  const std::size_t first = ReferenceCharacters(word).front().size();
  Require(capitalized.compare(first, std::string::npos, word, first, std::string::npos) == 0);
  Require(ReferenceCharacters(capitalized.substr(0, first)).size() == 1);
  Require(CapitalizeFirst(capitalized) == capitalized);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 2);
  const std::string& word = texts[0];
  const std::string& next = texts[1];

  CheckNRule(word, next);
  CheckSlicing(word, next);
  CheckCapitals(word);

  const std::string stem = AdjustStemOrthography(word, next);
  Require(utf8::Length(stem) <= utf8::Length(word) + 1);  // at most one letter is added
  (void)AdjustStemOrthography(word, "t");
  (void)IsFrenchVerb(word);
  (void)DisplayInfinitive(word, next);
  return 0;
}
