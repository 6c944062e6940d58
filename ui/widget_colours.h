#pragma once
// Colours of controls, set through their palette so the style keeps its look. A
// background of ours comes with its text colour: a dark desktop theme must not put its
// light text on cream.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor kSilver(192, 192, 192);
inline const QColor kCream(255, 251, 240);
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
// The text on all of them, which are light.
inline const QColor kInk(0, 0, 0);

// The background and the text of an edit, a memo or a table.
inline void SetColours(QWidget* edit, const QColor& background, const QColor& text) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, text);
  edit->setPalette(palette);
}

// One of the colours above as the background, in ink.
inline void SetBackgroundColour(QWidget* edit, const QColor& colour) { SetColours(edit, colour, kInk); }

inline void SetTextColour(QWidget* edit, const QColor& colour) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, colour);
  edit->setPalette(palette);
}
