/*
 * Translates between the engine's words and stored codes by position: a word's place in its table,
 * counted from 1, selects the code at that place minus one, and decoding goes the other way. Place
 * 0 means not found throughout. The arrays here must therefore keep the order of the engine's
 * tables.
 */
#include "form_codes.h"

#include <array>

#include "engine/word_tables.h"

namespace {

// Stored data holds these strings, so changing one would leave the forms saved under it without a
// tense.
constexpr std::array<const char*, 3> kTenseCodes = {"participle", "perfect", "pluperfect"};
constexpr std::array<char, 2> kNumberLetters = {'s', 'p'};
constexpr std::array<char, 3> kGenderLetters = {'m', 'f', 'n'};

// The place (from 1) of the word in the table; 0 when it is not there.
template <typename Table>
int PlaceOf(const Table& table, const std::string& word) {
  for (int place = 1; place <= Table::Count; ++place)
    if (table[place] == word) return place;
  return 0;
}

template <std::size_t N>
int PlaceOfLetter(const std::array<char, N>& letters, char letter) {
  for (std::size_t i = 0; i < N; ++i)
    if (letters[i] == letter) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

std::string TenseCode(const std::string& tense) {
  const int place = PlaceOf(Tenses, tense);
  return place ? kTenseCodes[static_cast<std::size_t>(place - 1)] : "";
}

std::optional<std::string> TenseOfCode(const std::string& code) {
  // Array index 1, "perfect", gives Tenses[2], as the engine's table counts from 1.
  for (std::size_t i = 0; i < kTenseCodes.size(); ++i)
    if (code == kTenseCodes[i]) return std::string(Tenses[static_cast<int>(i) + 1]);
  return std::nullopt;
}

std::string PersonCode(const std::string& number, int person, const std::string& gender) {
  const int numberPlace = PlaceOf(Numbers, number);
  const int genderPlace = PlaceOf(Genders, gender);
  if (person == 0 && numberPlace == 0 && genderPlace == 0) return "";
  std::string code = std::to_string(person);
  // Person 3 with Numbers[1] and Genders[2] gives "3sf". An unknown number word is left out, and
  // the resulting "3" is refused by PersonOfCode as too short.
  if (numberPlace) code += kNumberLetters[static_cast<std::size_t>(numberPlace - 1)];
  if (genderPlace) code += kGenderLetters[static_cast<std::size_t>(genderPlace - 1)];
  return code;
}

std::optional<CodedPerson> PersonOfCode(const std::string& code) {
  if (code.empty()) return CodedPerson{};
  if (code.size() < 2 || code.size() > 3 || code[0] < '1' || code[0] > '3') return std::nullopt;
  const int numberPlace = PlaceOfLetter(kNumberLetters, code[1]);
  const int genderPlace = code.size() == 3 ? PlaceOfLetter(kGenderLetters, code[2]) : 0;
  // A third character must be a known gender letter, so "3sx" is refused, while "3s" passes
  // without a gender.
  if (numberPlace == 0 || (code.size() == 3 && genderPlace == 0)) return std::nullopt;
  CodedPerson person;
  person.Person = code[0] - '0';
  person.Number = std::string(Numbers[numberPlace]);
  if (genderPlace) person.Gender = std::string(Genders[genderPlace]);
  return person;
}
