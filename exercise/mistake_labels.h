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

// The verdict of a wrong answer followed by its labels in brackets:
// "Falsch! Richteg = si hunn opgemaacht (n-Regel)".
std::string ExplainedVerdict(const std::string& verdict, const Diagnosis& diagnosis);
