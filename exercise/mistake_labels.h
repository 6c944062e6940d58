#pragma once
// The short Luxembourgish names of the mistakes a diagnosis finds.

#include <string>
#include <vector>

#include "exercise/diagnosis.h"
#include "exercise/exercise_record.h"

// The name of a kind alone, to head a count of its mistakes: "Partizip", "Accent oder
// Trema".
std::string MistakeKindLabel(MistakeKind kind);

// One label per kind, in the diagnosis's order. The participle's names the right one and
// what was written instead ("Partizip: geschriwwen amplaz geschriwen"); the accent's,
// which also covers the diaeresis, says "nëmmen" when it is the only mistake.
std::vector<std::string> MistakeLabels(const Diagnosis& diagnosis);

// The labels joined by ", "; empty for a right answer.
std::string JoinedLabels(const Diagnosis& diagnosis);

// The line that explains a wrong answer under its verdict: "Feeler: n-Regel"; empty for
// a right answer.
std::string Explanation(const Diagnosis& diagnosis);

// The verdict's tooltip: the labels of a wrong answer; for an answer right in another
// accepted form, or forgiven its blanks and capital, why it is right and the form the
// program shows ("D'Endung -en ass fakultativ; de Programm weist: ech hu gehalen");
// empty for the expected form.
std::string VerdictTooltip(const JudgedAnswer& answer);
