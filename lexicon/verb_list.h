#pragma once
// Reader of the fixed-column lexicon file verbes.txt.
//
// Columns count characters, not bytes. Nothing in a line is validated: odd codes
// and short lines are taken as they come (tools/verbtable --check lints them).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "verb.h"

// A physical line of the file, without its terminator, numbered from 1.
struct LexiconLine {
  std::size_t number;
  std::string_view text;
};

// Splits at LF, CR or CR LF; a terminator at the very end adds no line.
std::vector<LexiconLine> SplitLexiconLines(std::string_view bytes);

// True for a line that holds an entry: not empty and not a "#" comment.
bool IsEntryLine(std::string_view line);

// The text without its trailing U+0020 blanks (tabs and other spaces stay).
std::string TrimTrailingBlanks(std::string_view text);

// The entry that one line describes.
TVerb0 ParseVerbLine(std::string_view line);

// Every entry of a file's content, in order.
TVerbs0 ParseVerbList(std::string_view bytes);

// The whole file as bytes. Throws std::runtime_error with "File not found" for a
// missing file, else with the system's text for the error.
std::string ReadLexiconFile(const std::string& path);

TVerbs0 LoadVerbList(const std::string& path);

// Reads verbes.txt from the current directory.
TVerbs0 LoadVerbList();
