#pragma once
// Character (code point) counting and slicing of UTF-8 texts.
//
// A byte that does not start a well-formed sequence (strict UTF-8: no overlong
// forms, no surrogates, nothing above U+10FFFF) counts as one character, so every
// byte string has a defined length and no input can make these routines fail.
// Positions are 1-based, as the lexicon columns and the language rules count them.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Bytes taken by the character that starts at byte offset i (i < s.size()): 1 to 4.
std::size_t CharSize(std::string_view s, std::size_t i);

// Number of characters of s.
std::size_t Length(std::string_view s);

// The characters from position pos, count of them. Position 0 or past the end gives
// the empty text; a negative count, or one that runs past the end, gives the rest.
std::string Copy(std::string_view s, long long pos, long long count);

// The characters from position pos to the end (empty when pos is 0 or past the end).
std::string CopyFrom(std::string_view s, long long pos);

// The character at position pos, or the empty text when there is none.
std::string CharAt(std::string_view s, long long pos);

// Byte offset at which the last n characters of s begin (0 when s has n or fewer).
std::size_t TailOffset(std::string_view s, std::size_t n);

}  // namespace utf8
