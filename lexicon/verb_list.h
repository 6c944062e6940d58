#pragma once
// Reader of the fixed-column lexicon file verbes.txt.
//
// Columns count characters, not bytes. Nothing in a line is validated: odd codes
// and short lines are taken as they come (tools/verbtable --check lints them).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "verb.h"

// A physical line of the file, without its terminator, numbered from 1.
struct LexiconLine {
  std::size_t number;
  std::string_view text;
};

// The lines of a file's content, one at a time, so that none is kept that is not
// wanted. Splits at LF, CR or CR LF; a terminator at the very end adds no line.
class LexiconLines {
 public:
  explicit LexiconLines(std::string_view bytes);

  // The next line, or false after the last one.
  bool Next(LexiconLine& line);

 private:
  // The first c at or after from, or the end of the bytes.
  std::size_t Find(char c, std::size_t from) const;

  std::string_view bytes_;
  std::size_t start_ = 0;
  std::size_t number_ = 0;
  // The next LF and CR at or after the last place searched: each is searched for
  // again only once passed, so that the bytes are scanned about twice in all.
  std::size_t lf_, cr_;
};

// True for a line that holds an entry: not empty and not a "#" comment.
bool IsEntryLine(std::string_view line);

// The text without its trailing U+0020 blanks (tabs and other spaces stay).
std::string TrimTrailingBlanks(std::string_view text);

// The entry that one line describes.
TVerb0 ParseVerbLine(std::string_view line);

// Every entry of a file's content, in order.
TVerbs0 ParseVerbList(std::string_view bytes);

// Far above any real lexicon (about 40 KB), low enough that no file can exhaust memory.
inline constexpr std::size_t kLexiconByteLimit = std::size_t{16} << 20;

// The whole file as bytes. Only a regular file of at most kLexiconByteLimit bytes is
// read, and the open never blocks (a FIFO is refused, not waited on). Throws
// std::runtime_error with "File not found" for a missing file, the system's text
// where it has one, else a few words.
std::string ReadLexiconFile(const std::string& path);

// The same, but nothing for a missing file instead of the error.
std::optional<std::string> ReadLexiconFileIfPresent(const std::string& path);

TVerbs0 LoadVerbList(const std::string& path);
