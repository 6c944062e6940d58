/*
 * Words the verdict and turns the number of right answers into a rounded mark and its colour.
 */
#include "marking.h"

#include <cmath>

std::string VerdictText(bool right, const std::string& expected) {
  return right ? "Richteg!" : "Falsch! Richteg = " + expected;
}

int MarkMaximum(bool outOf100) { return outOf100 ? 100 : 60; }

int RunningMark(int correct, int asked, int maximum) {
  if (asked <= 0) return 0;
  const double mark = (static_cast<double>(correct) / asked) * maximum;
  const double below = std::floor(mark);
  const double rest = mark - below;
  // With a maximum of 60, 3 right of 8 give 22.5, which stays 22 because 22 is even; 5 of 8 give
  // 37.5, which becomes 38.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) return static_cast<int>(below) + 1;
  return static_cast<int>(below);
}

MarkColour ColourOfMark(int mark, int maximum) {
  const double percent = (static_cast<double>(mark) / maximum) * 100;
  if (percent >= 60) return MarkColour::Lime;
  if (percent >= 50) return MarkColour::Yellow;
  return MarkColour::Red;
}
