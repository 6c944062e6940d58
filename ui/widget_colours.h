#pragma once
// Colours of controls, set through their palette so the style keeps its look.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline const QColor kSilver(192, 192, 192);
inline const QColor kCream(255, 251, 240);
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);

inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// The background of an edit.
inline void SetBackgroundColour(QWidget* edit, const QColor& colour) { SetColour(edit, QPalette::Base, colour); }

inline void SetTextColour(QWidget* edit, const QColor& colour) { SetColour(edit, QPalette::Text, colour); }
