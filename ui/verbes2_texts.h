#pragma once
// Captions shared by the quiz window's layout and its handlers.

#include "exercise/question.h"

inline constexpr const char* kAskCaption = "Fro";         // the next press asks a question
inline constexpr const char* kAnswerCaption = "Äntwert";  // the next press checks the answer

inline constexpr int kFontHeight = 17;  // of the labels and edits, in pixels at 120 ppi

// The message of the "Fehler" box when no question can be asked.
inline const char* WhyNoQuestionText(NoQuestion reason) {
  return reason == NoQuestion::NoTense ? "Et ass keng Verbzäit ausgewielt!" : "Et gëtt kee Verb, dat gefrot ka ginn!";
}
