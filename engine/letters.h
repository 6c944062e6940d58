#pragma once
// Tests and shaping of single words with the word tables.

#include <string>
#include <string_view>

// Upper-cases the first character: ä ö ü é ë get their capitals, a-z the ASCII
// rule, anything else stays.
std::string CapitalizeFirst(const std::string& word);

// True when letter is exactly one of the 21 lower-case consonants.
bool IsConsonant(std::string_view letter);

// True when letter is exactly one of the letters that drop a preceding final n.
bool IsNDropLetter(std::string_view letter);

// True when the text ends with the characters "éieren" (the French verbs among others).
bool EndsWithEieren(std::string_view text);

// True for an infinitive in -éieren that is not one of the native -éieren verbs.
bool IsFrenchVerb(const std::string& infinitive);
