#pragma once
// The accented letters that a Luxembourgish answer needs and a keyboard may lack, each
// typed with Ctrl and a digit: in the quiz window's answer and in the input boxes.

#include <Qt>

class QLineEdit;

struct AccentKey {
  const char* Letter;  // UTF-8
  Qt::Key Digit;       // with Ctrl
};

inline constexpr AccentKey kAccentKeys[] = {
    {"é", Qt::Key_1}, {"è", Qt::Key_2}, {"ë", Qt::Key_3}, {"ä", Qt::Key_4}, {"ö", Qt::Key_5}, {"ü", Qt::Key_6},
};

// Ctrl+1 to Ctrl+6 type the letters into the edit, where its caret is, while the edit's
// window is active.
void TypeAccentsWithCtrlDigits(QLineEdit* edit);
