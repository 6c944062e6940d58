#include "verb_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "lexicon_columns.h"
#include "text/utf8.h"

namespace {

// A code is the first byte of its column's character, or empty past the line's end.
std::string CodeAt(std::string_view line, long long column) { return utf8::CharAt(line, column).substr(0, 1); }

std::string TextAt(std::string_view line, TextColumns columns) {
  return TrimTrailingBlanks(utf8::Copy(line, columns.first, columns.width));
}

[[noreturn]] void ThrowSystemError(int error) {
  throw std::runtime_error(error == ENOENT ? "File not found" : std::strerror(error));
}

}  // namespace

std::vector<LexiconLine> SplitLexiconLines(std::string_view bytes) {
  std::vector<LexiconLine> lines;
  std::size_t start = 0;
  std::size_t number = 1;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    lines.push_back({number++, bytes.substr(start, end - start)});
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

bool IsEntryLine(std::string_view line) { return !line.empty() && line[0] != '#'; }

std::string TrimTrailingBlanks(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;  // a blank is one byte and never a trail byte
  return std::string(text.substr(0, n));
}

TVerb0 ParseVerbLine(std::string_view line) {
  TVerb0 verb;
  verb.Infinitive = TextAt(line, kInfinitiveColumns);
  for (const CodeColumn& code : kCodeColumns) verb.*code.field = CodeAt(line, code.column);
  verb.German = TextAt(line, kGermanColumns);
  verb.French = TextAt(line, kFrenchColumns);
  verb.Participle = "-";
  if (StoresParticiple(verb.ParticipleType))
    verb.Participle = TrimTrailingBlanks(utf8::CopyFrom(line, kParticipleColumn));
  return verb;
}

TVerbs0 ParseVerbList(std::string_view bytes) {
  TVerbs0 verbs;
  for (const LexiconLine& line : SplitLexiconLines(bytes))
    if (IsEntryLine(line.text)) verbs.push_back(ParseVerbLine(line.text));
  return verbs;
}

std::string ReadLexiconFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) ThrowSystemError(errno);
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, got);
    if (std::ferror(file.get())) ThrowSystemError(errno != 0 ? errno : EIO);
    if (got < sizeof buffer) break;  // end of file
  }
  return bytes;
}

TVerbs0 LoadVerbList(const std::string& path) { return ParseVerbList(ReadLexiconFile(path)); }

TVerbs0 LoadVerbList() { return LoadVerbList("verbes.txt"); }
