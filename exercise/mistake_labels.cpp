#include "mistake_labels.h"

namespace {

std::string Label(MistakeKind kind, const Diagnosis& diagnosis) {
  switch (kind) {
    case MistakeKind::Pronoun:
      return "Pronom";
    case MistakeKind::Auxiliary:
      return "Hëllefsverb";
    case MistakeKind::Tense:
      return "Verbzäit";
    case MistakeKind::Reflexive:
      return "Reflexivpronom";
    case MistakeKind::Participle:
      return "Partizip: " + diagnosis.ExpectedParticiple +
             (diagnosis.TypedParticiple.empty() ? "" : " amplaz " + diagnosis.TypedParticiple);
    case MistakeKind::NRule:
      return "n-Regel";
    case MistakeKind::EnEnding:
      return "-en-Endung";
    case MistakeKind::Accents:
      return diagnosis.Kinds.size() == 1 ? "nëmmen den Accent" : "Accent";
    case MistakeKind::Capitals:
      return "Grouss- a Klengschreiwung";
    case MistakeKind::Blanks:
      return "Espacen";
    case MistakeKind::Other:
      break;
  }
  return "anere Feeler";
}

}  // namespace

std::vector<std::string> MistakeLabels(const Diagnosis& diagnosis) {
  std::vector<std::string> labels;
  for (MistakeKind kind : diagnosis.Kinds) labels.push_back(Label(kind, diagnosis));
  return labels;
}

std::string JoinedLabels(const Diagnosis& diagnosis) {
  std::string joined;
  for (const std::string& label : MistakeLabels(diagnosis)) joined += (joined.empty() ? "" : ", ") + label;
  return joined;
}

std::string Explanation(const Diagnosis& diagnosis) {
  return diagnosis.Kinds.empty() ? "" : "Feeler: " + JoinedLabels(diagnosis);
}
