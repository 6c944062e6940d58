#include "verb_extras.h"

#include <algorithm>

#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kFields = 3;
constexpr const char* kFieldNames[kFields] = {"infinitive", "participles", "en"};

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

bool HasOuterBlank(std::string_view text) { return !text.empty() && (text.front() == ' ' || text.back() == ' '); }

// The participles of a row's field, or nothing after a fault.
std::optional<std::vector<std::string>> Participles(std::string_view field,
                                                    const std::function<void(std::string)>& out) {
  std::vector<std::string> participles;
  if (field.empty()) return participles;
  bool ok = true;
  for (std::string_view participle : SplitAt(field, kParticipleSeparator)) {
    const std::string quoted = "participle '" + std::string(participle) + "'";
    if (participle.empty()) out("empty participle: separate participles with \", \" and end with none");
    else if (HasOuterBlank(participle)) out(quoted + " begins or ends with a blank");
    else if (participle.find(',') != std::string_view::npos)
      out(quoted + " holds a comma: separate participles with \", \"");
    else if (std::find(participles.begin(), participles.end(), participle) != participles.end())
      out(quoted + " is given twice");
    else {
      participles.emplace_back(participle);
      continue;
    }
    ok = false;
  }
  if (!ok) return std::nullopt;
  return participles;
}

}  // namespace

const TVerbExtras* FindVerbExtras(const VerbExtras& extras, std::string_view infinitive) {
  const auto found = extras.find(infinitive);
  return found == extras.end() ? nullptr : &found->second;
}

std::string VerbExtrasPathBeside(const std::string& lexiconPath) {
  const std::size_t slash = lexiconPath.rfind('/');
  return (slash == std::string::npos ? std::string() : lexiconPath.substr(0, slash + 1)) +
         std::string(kVerbExtrasFileName);
}

void ReadVerbExtras(std::string_view bytes, const std::function<void(VerbExtrasRow&&)>& row,
                    const std::function<void(VerbExtrasProblem&&)>& problem) {
  bool headerRead = false;
  std::map<std::string, std::size_t, std::less<>> firstLineOf;
  LexiconLine line;
  std::size_t lastLine = 0;
  for (LexiconLines lines(bytes); lines.Next(line);) {
    lastLine = line.number;
    bool faulty = false;
    const auto out = [&](std::string text) {
      faulty = true;
      problem({line.number, std::move(text)});
    };
    if (line.number == 1 && line.text.substr(0, 3) == "\xEF\xBB\xBF") out("byte-order mark at the start of the file");
    if (!IsEntryLine(line.text)) continue;
    if (!headerRead) {
      if (line.text != kVerbExtrasHeader) {
        out("the header row must be \"infinitive\\tparticiples\\ten\"; no row is read");
        return;
      }
      headerRead = true;
      continue;
    }

    const std::vector<std::string_view> fields = SplitAt(line.text, "\t");
    if (fields.size() != kFields) {
      out(std::to_string(fields.size()) + " fields, where a row has 3 separated by tabs: infinitive, participles, en");
      continue;
    }
    long long column = 1;
    for (std::size_t i = 0; i < kFields; ++i) {
      CheckCharacters(fields[i], column, out);
      if (i != 1 && HasOuterBlank(fields[i])) out(std::string(kFieldNames[i]) + " begins or ends with a blank");
      column += static_cast<long long>(utf8::Length(fields[i])) + 1;
    }
    if (fields[0].empty()) out("empty infinitive");
    const std::optional<std::vector<std::string>> participles = Participles(fields[1], out);
    if (faulty) continue;

    const auto [first, isNew] = firstLineOf.emplace(fields[0], line.number);
    if (!isNew) {
      out("second row for '" + std::string(fields[0]) + "', first on line " + std::to_string(first->second));
      continue;
    }
    row({line.number, std::string(fields[0]), TVerbExtras{*participles, std::string(fields[2])}});
  }
  if (!headerRead) problem({std::max<std::size_t>(lastLine, 1), "no header row \"infinitive\\tparticiples\\ten\""});
}

VerbExtras ParseVerbExtras(std::string_view bytes) {
  VerbExtras extras;
  ReadVerbExtras(
      bytes, [&extras](VerbExtrasRow&& row) { extras.emplace(std::move(row.infinitive), std::move(row.extras)); },
      [](VerbExtrasProblem&&) {});
  return extras;
}

std::optional<std::string> ReadVerbExtrasFile(const std::string& path) { return ReadLexiconFileIfPresent(path); }

VerbExtras LoadVerbExtras(const std::string& path) {
  const std::optional<std::string> bytes = ReadVerbExtrasFile(path);
  return bytes ? ParseVerbExtras(*bytes) : VerbExtras();
}
