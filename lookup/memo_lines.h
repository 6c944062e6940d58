#pragma once
// How the memo shows appended notes: each note is split at CR, LF or CR LF, and a
// break at its very end adds no empty line.

#include <string>
#include <vector>

std::vector<std::string> MemoLines(const std::vector<std::string>& notes);
