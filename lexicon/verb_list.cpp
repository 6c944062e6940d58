/*
 * Turns the bytes of a fixed-column lexicon into verb entries, and reads such files from disk
 * under a size limit. LexiconLines cuts the content into lines, IsEntryLine sorts out the empty
 * ones and the comments, and ParseVerbLine slices what remains through LineColumns, which maps
 * character columns to byte offsets. The lines are views into the caller's bytes, so those must
 * outlive the parsing; the entries own their text.
 */
#include "verb_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "lexicon_columns.h"
#include "text/utf8.h"

namespace {

// A code is the first byte of its column's character, or empty past the line's end.
std::string CodeAt(const LineColumns& columns, long long column) {
  return std::string(columns.Character(column).substr(0, 1));
}

[[noreturn]] void ThrowSystemError(int error) {
  throw std::runtime_error(error == ENOENT ? "File not found" : std::strerror(error));
}

[[noreturn]] void ThrowTooLarge() {
  throw std::runtime_error(std::string(std::strerror(EFBIG)) + ": a lexicon holds at most " +
                           std::to_string(kLexiconByteLimit >> 20) + " MiB");
}

// Closes the descriptor on every way out of its scope, thrown errors included. Copying is deleted
// because two owners would close the same descriptor twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { ::close(fd_); }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// Find reads bytes_, so bytes_ has to stay declared before lf_ and cr_: members are initialised in
// the order of their declaration.
LexiconLines::LexiconLines(std::string_view bytes) : bytes_(bytes), lf_(Find('\n', 0)), cr_(Find('\r', 0)) {}

std::size_t LexiconLines::Find(char c, std::size_t from) const {
  if (from >= bytes_.size()) return bytes_.size();  // memchr takes no null pointer, even for no bytes
  const void* found = std::memchr(bytes_.data() + from, c, bytes_.size() - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data()) : bytes_.size();
}

bool LexiconLines::Next(LexiconLine& line) {
  if (start_ >= bytes_.size()) return false;
  // A stored position before start_ belongs to a line already passed. Where no further terminator
  // exists, Find gives the size, which is never below start_ here, so that search is not repeated.
  if (lf_ < start_) lf_ = Find('\n', start_);
  if (cr_ < start_) cr_ = Find('\r', start_);
  std::size_t end = std::min(lf_, cr_);
  line = {++number_, bytes_.substr(start_, end - start_)};
  // CR LF is one terminator: in "a\r\nb" end moves from 1 to 2 and the next line starts at 3.
  // Otherwise an empty line would come between and shift the numbering.
  if (end < bytes_.size() && bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n') ++end;
  start_ = end + 1;
  return true;
}

bool IsEntryLine(std::string_view line) { return !line.empty() && line[0] != '#'; }

std::string TrimTrailingBlanks(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;  // a blank is one byte and never a trail byte
  return std::string(text.substr(0, n));
}

LineColumns::LineColumns(std::string_view line) : line_(line) {
  starts_[0] = 0;  // no column
  std::size_t i = 0;
  // In "éa" column 1 starts at byte 0, column 2 at byte 2 and column 3 at byte 3. From there i no
  // longer moves, so all later columns start at 3 as well.
  for (std::size_t column = 1; column < starts_.size(); ++column) {
    starts_[column] = i;
    // Most characters are ASCII, one byte each, as CharSize would say.
    if (i < line.size()) i += static_cast<unsigned char>(line[i]) < 0x80 ? 1 : utf8::CharSize(line, i);
  }
}

TVerb0 ParseVerbLine(std::string_view line) {
  const LineColumns columns(line);
  TVerb0 verb;
  verb.Infinitive = TrimTrailingBlanks(columns.Text(kInfinitiveColumns));
  for (const CodeColumn& code : kCodeColumns) verb.*code.field = CodeAt(columns, code.column);
  verb.German = TrimTrailingBlanks(columns.Text(kGermanColumns));
  verb.French = TrimTrailingBlanks(columns.Text(kFrenchColumns));
  // Reads verb.ParticipleType, so it has to stay after the loop that sets the codes.
  verb.Participle = StoresParticiple(verb.ParticipleType) ? TrimTrailingBlanks(columns.From(kParticipleColumn)) : "-";
  return verb;
}

TVerbs0 ParseVerbList(std::string_view bytes) {
  // Counted first, so that the array is allocated once and at its size.
  std::size_t entries = 0;
  LexiconLine line;
  for (LexiconLines lines(bytes); lines.Next(line);) entries += IsEntryLine(line.text);
  TVerbs0 verbs;
  verbs.reserve(entries);
  for (LexiconLines lines(bytes); lines.Next(line);)
    if (IsEntryLine(line.text)) verbs.push_back(ParseVerbLine(line.text));
  return verbs;
}

std::string ReadLexiconFile(const std::string& path) {
  std::optional<std::string> bytes = ReadLexiconFileIfPresent(path);
  if (!bytes) ThrowSystemError(ENOENT);
  // *bytes is part of a local object, so without the move the whole content would be copied.
  return std::move(*bytes);
}

std::optional<std::string> ReadLexiconFileIfPresent(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0) ThrowSystemError(errno);
  const FileDescriptor file(fd);
  // The checks ask the open descriptor, not the path, so they hold for the very file read below
  // even if the path is replaced meanwhile.
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) ThrowSystemError(errno);
  // A directory can be opened for reading without an error, so it has to be caught here.
  if (S_ISDIR(status.st_mode)) ThrowSystemError(EISDIR);
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("Not a regular file");
  if (static_cast<unsigned long long>(status.st_size) > kLexiconByteLimit) ThrowTooLarge();

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    // A signal can interrupt read before any byte arrives; that is no failure, so the read is
    // repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(errno);
    if (got == 0) return bytes;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(got) > kLexiconByteLimit) ThrowTooLarge();
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

TVerbs0 LoadVerbList(const std::string& path) { return ParseVerbList(ReadLexiconFile(path)); }
