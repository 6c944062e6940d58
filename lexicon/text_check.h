#pragma once
// Checks of the characters in the lexicon's files: the first byte that is not UTF-8,
// for the message at load, and the characters a field must not hold, for the
// maintainers' lint and the side file's reader.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A physical line from 1 and a character column from 1, as the lexicon counts them (a
// byte that is not part of well-formed UTF-8 takes one column).
struct TextPosition {
  std::size_t line;
  long long column;
};

// Where the first byte that is not well-formed UTF-8 stands; nothing for valid UTF-8.
// Lines end at LF, CR or CR LF, as the lexicon's reader splits them.
std::optional<TextPosition> FirstInvalidUtf8(std::string_view bytes);

// The message of the quiz window for a lexicon file that is not UTF-8.
std::string NotUtf8Message(const std::string& fileName, const TextPosition& position);

// Hands out one problem for each character of text that is not well-formed UTF-8, a tab,
// another control character (U+0000..U+001F, U+007F, U+0080..U+009F) or a combining
// accent, naming its column; the text's first character stands in firstColumn.
void CheckCharacters(std::string_view text, long long firstColumn, const std::function<void(std::string)>& out);
