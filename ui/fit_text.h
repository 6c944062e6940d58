#pragma once
// The layout was drawn for a narrower face than the default fonts of Linux desktops
// (DejaVu Sans, Noto Sans). A text wider than its control is shown a little smaller
// instead of being cut off: the learner must read the whole question.

#include <QString>

class QLineEdit;
class QPushButton;

// Sets the text of an edit whose font has the layout height pixelHeight at 120 ppi.
void SetFittedText(QLineEdit* edit, const QString& text, int pixelHeight);

// Sets the caption of a button in the default font, smaller where it does not fit.
void SetFittedCaption(QPushButton* button, const QString& caption);
