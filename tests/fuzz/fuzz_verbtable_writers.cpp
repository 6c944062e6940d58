// verbtable's two writers on a lexicon and answers from the input: one line per entry
// or row, the fields where they belong, and every field read back as what was meant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "fuzz_input.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"
#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"
#include "tools/verbtable/lookup_blocks.h"
#include "tools/verbtable/table.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  std::abort();  // only upper-case hex is written
}

// Undoes the escaping; aborts on a control character, a Unicode line break or a byte
// that is not UTF-8 left bare, or on a stray backslash.
std::string Unescaped(const std::string& field) {
  if (FirstInvalidUtf8(field) || field.find("\xE2\x80\xA8") != std::string::npos ||
      field.find("\xE2\x80\xA9") != std::string::npos)
    std::abort();
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto byte = static_cast<unsigned char>(field[i]);
    if (byte < 0x20 || byte == 0x7F) std::abort();
    if (byte == 0xC2 && i + 1 < field.size() && static_cast<unsigned char>(field[i + 1]) < 0xA0 &&
        static_cast<unsigned char>(field[i + 1]) >= 0x80)
      std::abort();
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    if (++i == field.size()) std::abort();
    switch (field[i]) {
      case '\\':
        text += '\\';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case 'n':
        text += '\n';
        break;
      case 'x':
        if (i + 2 >= field.size()) std::abort();
        text += static_cast<char>(HexDigit(field[i + 1]) * 16 + HexDigit(field[i + 2]));
        i += 2;
        break;
      default:
        std::abort();
    }
  }
  return text;
}

// The text's lines, each ended by LF; aborts on a last line without its end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  if (!lines.back().empty()) std::abort();
  lines.pop_back();
  return lines;
}

// With English glosses, each row ends in its entry's, the infinitive itself here.
void CheckTable(const TVerbs0& verbs, bool noEn, bool english) {
  VerbExtras glosses;
  for (const TVerb0& verb : verbs) glosses[verb.Infinitive].English = verb.Infinitive;
  std::ostringstream out;
  WriteConjugationTable(verbs, noEn, out, english ? &glosses : nullptr);
  const std::vector<std::string> lines = Lines(out.str());
  if (lines.size() != verbs.size()) std::abort();
  for (std::size_t index = 0; index < verbs.size(); ++index) {
    const TVerb0& verb = verbs[index];
    const std::vector<std::string> fields = Split(lines[index], '\t');
    if (fields.size() != (english ? 20u : 19u) || fields[0] != std::to_string(index)) std::abort();
    if (english && Unescaped(fields[19]) != verb.Infinitive) std::abort();
    std::vector<std::string> meant = {DisplayInfinitive(verb.Infinitive, verb.Kind),
                                      Conjugate(verb, "Partizip", "", 0, "", noEn)};
    for (const char* tense : {"Perfekt", "Plusquamperfekt"})
      for (const FormSlot& slot : kFormSlots)
        meant.push_back(Conjugate(verb, tense, slot.number, slot.person, slot.gender, noEn));
    for (std::size_t i = 0; i < meant.size(); ++i)
      if (Unescaped(fields[i + 1]) != meant[i]) std::abort();
  }
}

void CheckLookupBlocks(const TVerbs0& verbs, const std::vector<std::string>& answers, bool noEn) {
  std::ostringstream out;
  WriteLookupBlocks(verbs, answers, noEn, out);
  const std::vector<std::string> lines = Lines(out.str());
  std::size_t at = 0;
  const auto next = [&]() -> const std::string& {
    if (at == lines.size()) std::abort();
    return lines[at++];
  };
  for (const std::string& answer : answers) {
    const VerbLookup result = LookUpVerb(answer, verbs, noEn);
    if (!result.Runs) {
      if (next() != "skipped") std::abort();
    } else {
      const std::string& title = next();
      if (title.compare(0, 6, "title\t") != 0 || Unescaped(title.substr(6)) != result.Heading) std::abort();
      for (const std::string& note : MemoLines(result.Notes)) {
        const std::string& line = next();
        if (line.compare(0, 5, "note\t") != 0 || Unescaped(line.substr(5)) != note) std::abort();
      }
      for (const auto& [name, grid] : {std::pair{"PC", &result.Perfekt}, std::pair{"PQP", &result.Plusquamperfekt}})
        for (int person = 1; person <= 3; ++person) {
          const std::vector<std::string> row = Split(next(), '\t');
          if (row.size() != 4 || row[0] != name || row[1] != std::to_string(person) ||
              Unescaped(row[2]) != grid->Cell(1, person) || Unescaped(row[3]) != grid->Cell(2, person))
            std::abort();
        }
    }
    if (!next().empty()) std::abort();  // each block ends with an empty line
  }
  if (at != lines.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The lexicon, a flag for the -en setting (and, two bytes long, for the glosses), then
  // up to three answers.
  std::vector<std::string> texts = SplitFuzzInput(data, size, 5);
  const TVerbs0 verbs = ParseVerbList(texts[0]);
  const bool noEn = !texts[1].empty();
  const std::vector<std::string> answers(texts.begin() + 2, texts.end());
  CheckTable(verbs, noEn, texts[1].size() >= 2);
  CheckLookupBlocks(verbs, answers, noEn);
  return 0;
}
