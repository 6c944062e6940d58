#pragma once
// The draws of one question, for scripted randomness: the verb's index, then the tense
// (0 Partizip, 1 Perfekt, 2 Plusquamperfekt) and, for a compound tense of a personal
// verb, the number (0 singulier), the person less one and, in the third person
// singular, the gender (0 m, 1 f, 2 n).

#include <vector>

// The first verb, in the Perfekt, first person singular.
inline const std::vector<int> kPerfektFirstSingular = {0, 1, 0, 0};
// The first verb's participle.
inline const std::vector<int> kParticiple = {0, 0};

// The accent keys of the quiz window, their letter and the digit that types it with Ctrl.
struct AccentKey {
  const char* button;
  const char* letter;
  const char* bytes;
  int digit;  // 1 to 6
};
inline constexpr AccentKey kAccentKeys[] = {
    {"btAccAigu", "é", "\xC3\xA9", 1}, {"btAccGrave", "è", "\xC3\xA8", 2}, {"btTrema", "ë", "\xC3\xAB", 3},
    {"btAe", "ä", "\xC3\xA4", 4},      {"btOe", "ö", "\xC3\xB6", 5},       {"btUe", "ü", "\xC3\xBC", 6},
};
