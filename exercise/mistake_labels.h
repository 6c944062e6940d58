#pragma once
// The short Luxembourgish names of the mistakes a diagnosis finds.

#include <string>
#include <vector>

#include "exercise/diagnosis.h"

// One label per kind, in the diagnosis's order. The participle's names the right one and
// what was written instead ("Partizip: geschriwwen amplaz geschriwen"); the accent's
// says "nëmmen" when it is the only mistake.
std::vector<std::string> MistakeLabels(const Diagnosis& diagnosis);

// The labels joined by ", "; empty for a right answer.
std::string JoinedLabels(const Diagnosis& diagnosis);

// The line that explains a wrong answer under its verdict: "Feeler: n-Regel"; empty for
// a right answer.
std::string Explanation(const Diagnosis& diagnosis);
