/*
 * Puts a diagnosis into Luxembourgish words for display. Each kind of mistake becomes one label,
 * and the labels joined into one line serve both the explanation and the tooltip of a wrong
 * answer. For a right answer the tooltip instead gathers the reasons why something other than the
 * expected form was accepted.
 */
#include "mistake_labels.h"

#include "engine/letters.h"

namespace {

std::string Label(MistakeKind kind, const Diagnosis& diagnosis) {
  // This label carries the words themselves; the "amplaz" part is dropped when nothing stood in
  // the participle's place.
  if (kind == MistakeKind::Participle)
    return "Partizip: " + diagnosis.ExpectedParticiple +
           (diagnosis.TypedParticiple.empty() ? "" : " amplaz " + diagnosis.TypedParticiple);
  // Only an accent mistake that stands alone gets the "nëmmen" wording; next to another kind it
  // falls through to the plain label.
  if (kind == MistakeKind::Accents && diagnosis.Kinds.size() == 1) return "nëmmen den Accent oder den Trema";
  return MistakeKindLabel(kind);
}

}  // namespace

std::string MistakeKindLabel(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::Pronoun:
      return "Pronom";
    case MistakeKind::Auxiliary:
      return "Hëllefsverb";
    case MistakeKind::AuxiliaryForm:
      return "Form vum Hëllefsverb";
    case MistakeKind::Tense:
      return "Verbzäit";
    case MistakeKind::Reflexive:
      return "Reflexivpronom";
    case MistakeKind::Participle:
      return "Partizip";
    case MistakeKind::NRule:
      return "n-Regel";
    case MistakeKind::EnEnding:
      return "-en-Endung";
    case MistakeKind::Accents:
      return "Accent oder Trema";
    case MistakeKind::Capitals:
      return "Grouss- a Klengschreiwung";
    case MistakeKind::Blanks:
      return "Espacen";
    // Leaves the switch for the text below it, which so also covers a value that no case names.
    case MistakeKind::Other:
      break;
  }
  return "anere Feeler";
}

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

std::string VerdictTooltip(const JudgedAnswer& answer) {
  if (!answer.Right) return JoinedLabels(answer.Mistake);
  // One sentence: its parts in lower case after the first.
  std::vector<std::string> reasons;
  if (answer.AcceptedOtherAuxiliary) reasons.emplace_back("en anert Hëllefsverb aus dem Wierderbuch");
  if (answer.AcceptedOtherReflexive)  // the other way round from the entry's own form
    reasons.emplace_back(IsCode(answer.Asked.Verb.Kind, 'P') ? "ouni Reflexivpronom aus dem Wierderbuch"
                                                             : "mat Reflexivpronom aus dem Wierderbuch");
  if (answer.Accepted == AnswerForm::SecondParticiple) reasons.emplace_back("en anere Partizip aus dem Wierderbuch");
  if (answer.Accepted == AnswerForm::OtherEnEnding) reasons.emplace_back("d'Endung -en ass fakultativ");
  // Blanks and capital share one reason: when both were forgiven, " an " joins the two parts.
  if (answer.ForgivenBlanks || answer.ForgivenCapital)
    reasons.push_back(std::string("net gezielt: ") + (answer.ForgivenBlanks ? "d'Espacen" : "") +
                      (answer.ForgivenBlanks && answer.ForgivenCapital ? " an " : "") +
                      (answer.ForgivenCapital ? "de grousse Buschtaf um Ufank" : ""));
  if (reasons.empty()) return {};
  // Each reason ends in "; ", so the form the program shows can follow directly. Capitalizing the
  // finished text raises the first reason, whichever one that is.
  std::string tooltip;
  for (const std::string& reason : reasons) tooltip += reason + "; ";
  return CapitalizeFirst(tooltip + "de Programm weist: " + answer.Asked.ExpectedAnswer);
}
