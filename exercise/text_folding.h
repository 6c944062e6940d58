#pragma once
// The spellings an answer is compared in when it is not the expected form: without
// capitals, without accents, cut into words.

#include <string>
#include <string_view>
#include <vector>

// A-Z and the capitals of Latin-1 (Ä, É, Ë, Ö, Ü...) in lower case; every other byte
// as it is.
std::string LowerCased(std::string_view text);

// The letters of Latin-1 with an accent or diaeresis as the plain letter (é è ë ê e,
// ä a, ö o, ü u...), combining accents (U+0300 to U+036F) left out; every other byte
// as it is.
std::string WithoutAccents(std::string_view text);

// The words between blanks: spaces, tabs, line breaks and no-break spaces, any number.
std::vector<std::string_view> SplitAtBlanks(std::string_view text);

// The words joined with one space between them.
std::string JoinedWords(const std::vector<std::string_view>& words);
