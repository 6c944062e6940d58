// Any bytes as a side file: every row handed over is well formed, each problem names a
// line of the file, and the rows written back in the file's format read again as the
// same rows, without a problem. An input that begins with the byte 0xFF and a count
// byte c is a template for a file near the reader's limit, its parts separated by bytes
// 0x01: the first once, the second repeated until the file fills c / 255 of 16 MiB,
// each copy with every '@' replaced by its number, then the third once; so that
// millions of distinct rows or participles are read within the fuzzer's time-out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/text_check.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"

namespace {

bool Clean(std::string_view field) {
  bool clean = true;
  CheckCharacters(field, 1, [&](std::string) { clean = false; });
  return clean && field.find('\t') == std::string_view::npos &&
         (field.empty() || (field.front() != ' ' && field.back() != ' '));
}

std::vector<VerbExtrasRow> Rows(std::string_view bytes, std::size_t& problems, std::size_t lines) {
  std::vector<VerbExtrasRow> rows;
  ReadVerbExtras(
      bytes, [&](VerbExtrasRow&& row) { rows.push_back(std::move(row)); },
      [&](VerbExtrasProblem&& problem) {
        if (problem.line == 0 || problem.line > lines || problem.text.empty()) std::abort();
        ++problems;
      });
  return rows;
}

std::string Expanded(std::string_view input) {
  if (input.size() < 2 || static_cast<unsigned char>(input[0]) != 0xFF) return std::string(input);
  const std::size_t target = (kLexiconByteLimit / 255) * static_cast<unsigned char>(input[1]);
  input.remove_prefix(2);
  const std::size_t first = input.find('\x01');
  std::string bytes(input.substr(0, first));
  if (first == std::string_view::npos) return bytes;
  input.remove_prefix(first + 1);
  const std::size_t second = input.find('\x01');
  const std::string_view body = input.substr(0, second);
  const std::string_view suffix = second == std::string_view::npos ? std::string_view() : input.substr(second + 1);
  if (body.empty()) return bytes.append(suffix);
  bytes.reserve(target + body.size() + suffix.size() + 16);
  for (std::size_t copy = 0; bytes.size() < target; ++copy)
    for (const char c : body) {
      if (c == '@') bytes += std::to_string(copy);
      else bytes += c;
    }
  return bytes.append(suffix);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string expanded = Expanded(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view bytes = expanded;
  std::size_t lines = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    lines += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
  std::size_t problems = 0;
  const std::vector<VerbExtrasRow> rows = Rows(bytes, problems, lines);

  std::string written = "# again\n" + std::string(kVerbExtrasHeader) + "\n";
  std::size_t previous = 0;
  for (const VerbExtrasRow& row : rows) {
    if (row.line <= previous || row.infinitive.empty() || !Clean(row.infinitive) || !Clean(row.extras.English))
      std::abort();
    previous = row.line;
    std::string participles;
    for (const std::string& participle : row.extras.Participles) {
      if (participle.empty() || !Clean(participle) || participle.find(',') != std::string::npos) std::abort();
      participles += (participles.empty() ? "" : ", ") + participle;
    }
    const std::string& auxiliary = row.extras.OtherAuxiliary;
    if (!auxiliary.empty() && auxiliary != "H" && auxiliary != "S") std::abort();
    if (row.extras.Persons == 0 || (row.extras.Persons & ~kEveryPerson) != 0) std::abort();
    const std::string& reflexive = row.extras.OptionalReflexive;
    const PersonSet reflexivePersons = row.extras.OptionalReflexivePersons;
    if (!reflexive.empty() && reflexive != "A" && reflexive != "D") std::abort();
    if (reflexivePersons == 0 || (reflexivePersons & ~kEveryPerson) != 0) std::abort();
    if (reflexive.empty() && reflexivePersons != kEveryPerson) std::abort();
    const std::string reflexivePersonsField = PersonsField(reflexivePersons);
    written += row.infinitive + "\t" + participles + "\t" + row.extras.English + "\t" +
               (auxiliary.empty()  ? ""
                : auxiliary == "H" ? "hunn"
                                   : "sinn") +
               "\t" + PersonsField(row.extras.Persons) + "\t" + reflexive +
               (reflexivePersonsField.empty() ? "" : " " + reflexivePersonsField) + "\n";
  }
  const VerbExtras parsed = ParseVerbExtras(bytes);
  if (parsed.size() != rows.size()) std::abort();

  std::size_t again = 0;
  const std::vector<VerbExtrasRow> reread = Rows(written, again, rows.size() + 3);
  if (again != 0 || reread.size() != rows.size()) std::abort();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TVerbExtras* found = FindVerbExtras(parsed, rows[i].infinitive);
    if (reread[i].infinitive != rows[i].infinitive || reread[i].extras.Participles != rows[i].extras.Participles ||
        reread[i].extras.English != rows[i].extras.English ||
        reread[i].extras.OtherAuxiliary != rows[i].extras.OtherAuxiliary ||
        reread[i].extras.Persons != rows[i].extras.Persons ||
        reread[i].extras.OptionalReflexive != rows[i].extras.OptionalReflexive ||
        reread[i].extras.OptionalReflexivePersons != rows[i].extras.OptionalReflexivePersons || !found ||
        found->English != rows[i].extras.English)
      std::abort();
  }
  return 0;
}
