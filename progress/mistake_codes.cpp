#include "mistake_codes.h"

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
  return "other";
}

std::optional<MistakeKind> MistakeOfCode(const std::string& code) {
  for (const auto& [kind, known] : kCodes)
    if (code == known) return kind;
  return std::nullopt;
}
