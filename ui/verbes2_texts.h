#pragma once
// Captions shared by the quiz window's layout and its handlers.

inline constexpr const char* kAskCaption = "Fro";         // the next press asks a question
inline constexpr const char* kAnswerCaption = "Äntwert";  // the next press checks the answer

inline constexpr int kFontHeight = 17;  // of the labels and edits, in pixels at 120 ppi
