/*
 * Splits each note into the lines a memo shows; no line runs on from one note into the next.
 */
#include "memo_lines.h"

std::vector<std::string> MemoLines(const std::vector<std::string>& notes) {
  std::vector<std::string> lines;
  for (const std::string& note : notes) {
    std::string line;
    // Starts true so that an empty note still gives one empty line.
    bool open = true;  // a line has begun and not yet been ended by a break
    for (std::size_t i = 0; i < note.size(); ++i) {
      const char c = note[i];
      if (c != '\r' && c != '\n') {
        line += c;
        open = true;
        continue;
      }
      if (c == '\r' && i + 1 < note.size() && note[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    }
    if (open) lines.push_back(std::move(line));
  }
  return lines;
}
