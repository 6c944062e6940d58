// Any bytes as a side file: every row handed over is well formed, each problem names a
// line of the file, and the rows written back in the file's format read again as the
// same rows, without a problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/text_check.h"
#include "lexicon/verb_extras.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
    written += row.infinitive + "\t" + participles + "\t" + row.extras.English + "\t" +
               (auxiliary.empty()  ? ""
                : auxiliary == "H" ? "hunn"
                                   : "sinn") +
               "\t" + PersonsField(row.extras.Persons) + "\n";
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
        reread[i].extras.Persons != rows[i].extras.Persons || !found || found->English != rows[i].extras.English)
      std::abort();
  }
  return 0;
}
