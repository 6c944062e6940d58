#pragma once
// The two rules that apply where word pieces are joined.

#include <cstddef>
#include <string>
#include <string_view>

// The n-rule: a final n (or both letters of a final "nn") is dropped when the next
// word begins with one of the n-dropping letters.
std::string ApplyNRule(const std::string& word, const std::string& next);

// How many bytes (0, 1 or 2) the n-rule drops from the end of word before next.
std::size_t NRuleDroppedBytes(std::string_view word, std::string_view next);

// Spelling changes at the end of a verb stem before an ending in s or t:
// devoicing of a final w or d, an e before a final m or n after another consonant,
// and the doubled (or r-marked) vowel of the now closed syllable. Returns the stem
// only; the ending is not attached.
std::string AdjustStemOrthography(const std::string& stem, const std::string& ending);
