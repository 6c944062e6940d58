#pragma once
// The windows are laid out in pixels for a screen of 120 pixels per inch; these
// helpers scale that layout to the screen's logical DPI, so it keeps its size.

class QWidget;

// px at 120 ppi, expressed at dpi, rounded to the nearest pixel.
int ScaleToDpi(int px, double dpi);

// px at 120 ppi, expressed at the primary screen's logical DPI.
int Scaled(int px);

// Places a control at its layout position and size.
void PlaceScaled(QWidget* widget, int left, int top, int width, int height);

// Gives a control its layout font: a character height in pixels, bold, underlined.
void SetScaledFont(QWidget* widget, int pixelHeight, bool bold = false, bool underline = false);
