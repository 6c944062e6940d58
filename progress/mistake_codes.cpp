/*
 * Maps kinds of mistakes to codes and back through one table, so both directions agree. Lists of
 * kinds are stored as codes joined by single blanks, so a code must not contain a blank itself.
 */
#include "mistake_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const std::array<std::pair<MistakeKind, const char*>, 12> kCodes = {{
    {MistakeKind::Pronoun, "pronoun"},
    {MistakeKind::Auxiliary, "auxiliary"},
    {MistakeKind::AuxiliaryForm, "auxiliary-form"},
    {MistakeKind::Tense, "tense"},
    {MistakeKind::Reflexive, "reflexive"},
    {MistakeKind::Participle, "participle"},
    {MistakeKind::NRule, "n-rule"},
    {MistakeKind::EnEnding, "en-ending"},
    {MistakeKind::Accents, "accents"},
    {MistakeKind::Capitals, "capitals"},
    {MistakeKind::Blanks, "blanks"},
    {MistakeKind::Other, "other"},
}};

}  // namespace

std::string MistakeCode(MistakeKind kind) {
  for (const auto& [known, code] : kCodes)
    if (known == kind) return code;
  // A kind missing from the table is written as "other", whereas an unknown code read back gives
  // no kind.
  return "other";
}

std::optional<MistakeKind> MistakeOfCode(std::string_view code) {
  for (const auto& [kind, known] : kCodes)
    if (code == known) return kind;
  return std::nullopt;
}

std::string MistakeCodes(const Diagnosis& diagnosis) {
  std::string codes;
  for (MistakeKind kind : diagnosis.Kinds) codes += (codes.empty() ? "" : " ") + MistakeCode(kind);
  return codes;
}

std::vector<MistakeKind> MistakesOfCodes(std::string_view codes) {
  std::vector<MistakeKind> kinds;
  // For "tense accents" the pieces start at 0 and 6, and the next start, 14, passes the size of 13
  // and ends the loop. An empty text gives one empty piece, which matches no code.
  for (std::size_t start = 0; start <= codes.size();) {
    std::size_t end = codes.find(' ', start);
    if (end == std::string_view::npos) end = codes.size();
    const std::optional<MistakeKind> kind = MistakeOfCode(codes.substr(start, end - start));
    // Unknown codes and repeats are dropped; the rest keep the order of their first appearance.
    if (kind && std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
    start = end + 1;
  }
  return kinds;
}
