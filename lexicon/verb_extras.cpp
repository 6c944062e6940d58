/*
 * Turns the bytes of a side file into rows of extras, and a set of persons back into its field.
 * ReadVerbExtras walks the lines once: the first entry line must be one of three headers and fixes
 * the number of fields, and later lines are split at tabs, checked and parsed. The field parsers
 * report a fault through the callback they are given and then return nothing; the callback marks
 * the line, and its row is held back. ParseVerbExtras collects the rows that pass into the map
 * that FindVerbExtras and TakePersons search.
 */
#include "verb_extras.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "lexicon/text_check.h"
#include "lexicon/verb_list.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kFields = 6;
// The shorter headers are the beginnings of the full one, so the field indexes and names below
// hold for rows of all three widths.
constexpr std::size_t kFiveColumnFields = 5;
constexpr std::size_t kThreeColumnFields = 3;
constexpr const char* kFieldNames[kFields] = {"infinitive",      "participles", "en",
                                              "other_auxiliary", "persons",     "optional_reflexive"};
constexpr std::size_t kParticiplesField = 1;
constexpr std::size_t kOtherAuxiliaryField = 3;
constexpr std::size_t kPersonsField = 4;
constexpr std::size_t kOptionalReflexiveField = 5;

// Gives at least one part: an empty text is one empty part, and a separator at the end leaves an
// empty last one, so "a, b, " split at ", " gives "a", "b" and "". The parts are views into text
// and last no longer than its characters.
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

// The participles of a row's field, or nothing after a fault. A set finds a repeated
// one, so that a field of a million participles costs no more than its length.
std::optional<std::vector<std::string>> Participles(std::string_view field,
                                                    const std::function<void(std::string)>& out) {
  std::vector<std::string> participles;
  if (field.empty()) return participles;
  // Cleared by a fault but without leaving the loop, so that each faulty participle of the field
  // is reported.
  bool ok = true;
  const std::vector<std::string_view> given = SplitAt(field, kParticipleSeparator);
  std::unordered_set<std::string_view> seen(given.size());
  participles.reserve(given.size());
  for (std::string_view participle : given) {
    const auto quoted = [&] { return "participle '" + std::string(participle) + "'"; };
    if (participle.empty()) out("empty participle: separate participles with \", \" and end with none");
    else if (HasOuterBlank(participle)) out(quoted() + " begins or ends with a blank");
    else if (participle.find(',') != std::string_view::npos)
      out(quoted() + " holds a comma: separate participles with \", \"");
    else if (!seen.insert(participle).second) out(quoted() + " is given twice");
    else {
      participles.emplace_back(participle);
      // Passes over the line below, which the branches that report a fault run into.
      continue;
    }
    ok = false;
  }
  if (!ok) return std::nullopt;
  return participles;
}

// The auxiliary's code, empty for an empty field, or nothing after a fault.
std::optional<std::string> OtherAuxiliaryOf(std::string_view field, const std::function<void(std::string)>& out) {
  if (field.empty()) return std::string();
  if (field == "hunn") return std::string("H");
  if (field == "sinn") return std::string("S");
  out("other_auxiliary '" + std::string(field) + "' is neither hunn nor sinn");
  return std::nullopt;
}

// The persons named, every person for an empty field, or nothing after a fault.
std::optional<PersonSet> PersonsOf(std::string_view field, const std::function<void(std::string)>& out) {
  if (field.empty()) return kEveryPerson;
  PersonSet persons = 0;
  std::size_t last = 0;  // one past the index of the person named before
  for (std::string_view name : SplitAt(field, " ")) {
    const auto known = std::find(std::begin(kPersonNames), std::end(kPersonNames), name);
    const auto index = static_cast<std::size_t>(known - std::begin(kPersonNames));
    if (known == std::end(kPersonNames)) {
      out("person '" + std::string(name) + "' is none of 1s 2s 3s 1p 2p 3p, separated by single blanks");
      return std::nullopt;
    }
    // Names must climb in kPersonNames. In "1s 3s 2s", last is 3 after 3s, and 2s with index 1 is
    // refused; in "1s 1s", last is 1 and index 0 is refused, so one test catches both faults.
    if (index < last) {
      out("person '" + std::string(name) + "' is given twice or out of the order 1s 2s 3s 1p 2p 3p");
      return std::nullopt;
    }
    // The index is also the bit of PersonBit: 2p has index 4, and PersonBit(2, 2) is 1 << 4. A new
    // order of kPersonNames would break this.
    persons |= 1u << index;
    last = index + 1;
  }
  return persons;
}

struct OptionalReflexive {
  std::string reflexiveCase;
  PersonSet persons = kEveryPerson;
};

// The case and the persons after it, none for an empty field, or nothing after a fault.
std::optional<OptionalReflexive> OptionalReflexiveOf(std::string_view field,
                                                     const std::function<void(std::string)>& out) {
  if (field.empty()) return OptionalReflexive{};
  // Without a blank, find gives npos and the whole field is the case.
  const std::string_view reflexiveCase = field.substr(0, field.find(' '));
  if (reflexiveCase != "A" && reflexiveCase != "D") {
    out("optional_reflexive '" + std::string(field) +
        "' begins with neither A nor D, the case of the reflexive pronoun");
    return std::nullopt;
  }
  OptionalReflexive read{std::string(reflexiveCase), kEveryPerson};
  if (reflexiveCase.size() == field.size()) return read;
  // "A 1s 2p" leaves "1s 2p", the bits 0 and 4. An "A" with only a blank after it would leave an
  // empty rest and so mean every person; ReadVerbExtras does not pass on such a field.
  const std::optional<PersonSet> persons = PersonsOf(field.substr(reflexiveCase.size() + 1), out);
  if (!persons) return std::nullopt;
  read.persons = *persons;
  return read;
}

}  // namespace

// The pointer leads into the map, so it holds only while extras keeps that entry.
const TVerbExtras* FindVerbExtras(const VerbExtras& extras, std::string_view infinitive) {
  const auto found = extras.find(infinitive);
  return found == extras.end() ? nullptr : &found->second;
}

void TakePersons(TVerbs0& verbs, const VerbExtras& extras) {
  for (TVerb0& verb : verbs) {
    const TVerbExtras* found = FindVerbExtras(extras, verb.Infinitive);
    // Also written without a row, so that persons from an earlier call do not linger.
    verb.Persons = found ? found->Persons : kEveryPerson;
  }
}

std::string VerbExtrasPathBeside(const std::string& lexiconPath) {
  const std::size_t slash = lexiconPath.rfind('/');
  // The folder is kept as written, with its slash, and is empty for a bare file name:
  // "data/verbes.txt" splits into "data/" and "verbes.txt" and gives "data/verbes-extra.tsv".
  const std::string folder = slash == std::string::npos ? std::string() : lexiconPath.substr(0, slash + 1);
  return folder + std::filesystem::path(lexiconPath.substr(folder.size())).stem().string() + "-extra.tsv";
}

std::string PersonsField(PersonSet persons) {
  // Bits above the six persons are masked out before the comparison.
  if ((persons & kEveryPerson) == kEveryPerson) return {};
  std::string field;
  for (std::size_t i = 0; i < std::size(kPersonNames); ++i)
    if (persons & (1u << i)) field += (field.empty() ? "" : " ") + std::string(kPersonNames[i]);
  return field;
}

void ReadVerbExtras(std::string_view bytes, const std::function<void(VerbExtrasRow&&)>& row,
                    const std::function<void(VerbExtrasProblem&&)>& problem) {
  std::size_t fieldCount = 0;  // as the header gives them; none before it
  std::map<std::string, std::size_t, std::less<>> firstLineOf;
  LexiconLine line;
  std::size_t lastLine = 0;
  for (LexiconLines lines(bytes); lines.Next(line);) {
    lastLine = line.number;
    bool faulty = false;
    // The way to report for this line and for the parsers called on it: whatever goes through here
    // also keeps the row from being handed out.
    const auto out = [&](std::string text) {
      faulty = true;
      problem({line.number, std::move(text)});
    };
    // The mark is only reported and stays in line.text, so a header behind it equals none of those
    // below.
    if (line.number == 1 && line.text.substr(0, 3) == "\xEF\xBB\xBF") out("byte-order mark at the start of the file");
    if (!IsEntryLine(line.text)) continue;
    // Zero means that no header has been seen yet.
    if (fieldCount == 0) {
      if (line.text == kVerbExtrasHeader) fieldCount = kFields;
      else if (line.text == kFiveColumnVerbExtrasHeader) fieldCount = kFiveColumnFields;
      else if (line.text == kThreeColumnVerbExtrasHeader) fieldCount = kThreeColumnFields;
      else {
        out("the header row must be \"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\toptional_"
            "reflexive\"; no row is read");
        return;
      }
      continue;
    }

    const std::vector<std::string_view> fields = SplitAt(line.text, "\t");
    if (fields.size() != fieldCount) {
      std::string names;
      for (std::size_t i = 0; i < fieldCount; ++i) names += (i ? ", " : "") + std::string(kFieldNames[i]);
      out(std::to_string(fields.size()) + " fields, where a row has " + std::to_string(fieldCount) +
          " separated by tabs: " + names);
      continue;
    }
    long long column = 1;
    for (std::size_t i = 0; i < fieldCount; ++i) {
      CheckCharacters(fields[i], column, out);
      // Participles() reports the blanks around each participle itself; testing that field here
      // too would report them twice.
      if (i != kParticiplesField && HasOuterBlank(fields[i]))
        out(std::string(kFieldNames[i]) + " begins or ends with a blank");
      // Counts characters, not bytes, and one for the tab: after a first field of four characters
      // the next starts in column 6.
      column += static_cast<long long>(utf8::Length(fields[i])) + 1;
    }
    if (fields[0].empty()) out("empty infinitive");
    // Parsed even when the line is already faulty, so that one pass reports the faults of all its
    // fields.
    std::optional<std::vector<std::string>> participles = Participles(fields[1], out);
    std::string otherAuxiliary;
    PersonSet persons = kEveryPerson;
    OptionalReflexive optionalReflexive;
    // A value with a blank around it was reported as such already.
    const auto readable = [&](std::size_t field) { return field < fieldCount && !HasOuterBlank(fields[field]); };
    if (readable(kOtherAuxiliaryField))
      otherAuxiliary = OtherAuxiliaryOf(fields[kOtherAuxiliaryField], out).value_or("");
    // The fallback 0 never reaches a row, since PersonsOf has reported a fault by then and the
    // line is dropped below.
    if (readable(kPersonsField)) persons = PersonsOf(fields[kPersonsField], out).value_or(0);
    if (readable(kOptionalReflexiveField))
      optionalReflexive = OptionalReflexiveOf(fields[kOptionalReflexiveField], out).value_or(OptionalReflexive{});
    // Must come before the infinitive is recorded: a faulty row does not claim its infinitive, and
    // a later good row for it still counts as the first.
    if (faulty) continue;

    const auto [first, isNew] = firstLineOf.emplace(fields[0], line.number);
    if (!isNew) {
      // emplace leaves the recorded line as it was, so a third row is also told the line of the
      // first.
      out("second row for '" + std::string(fields[0]) + "', first on line " + std::to_string(first->second));
      continue;
    }
    // participles holds a value here, because Participles() returns nothing only after a report,
    // and a reported line does not get this far.
    row({line.number, std::string(fields[0]),
         TVerbExtras{std::move(*participles), std::string(fields[2]), std::move(otherAuxiliary), persons,
                     std::move(optionalReflexive.reflexiveCase), optionalReflexive.persons}});
  }
  if (fieldCount == 0)
    problem({std::max<std::size_t>(lastLine, 1),
             "no header row \"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\toptional_reflexive\""});
}

VerbExtras ParseVerbExtras(std::string_view bytes) {
  VerbExtras extras;
  // Infinitives arrive here once each, so emplace does not meet a key it already holds.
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
