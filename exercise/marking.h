#pragma once
// Judging an answer and the running mark.

#include <string>

// The background of the mark: cream before the first answer of an exercise.
enum class MarkColour { Cream, Lime, Yellow, Red };

// "Richteg!" or "Falsch! Richteg = " and the expected form.
std::string VerdictText(bool right, const std::string& expected);

// The best mark: 100, or 60 as at school in Luxembourg.
int MarkMaximum(bool outOf100);

// (correct / asked) x maximum in double precision, rounded half to even; 0 before any
// question was asked.
int RunningMark(int correct, int asked, int maximum);

// Lime from 60 % of the maximum, yellow from 50 %, red below.
MarkColour ColourOfMark(int mark, int maximum);
