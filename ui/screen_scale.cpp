/*
 * Turns lengths drawn for 120 pixels per inch into the primary screen's pixels; positions, sizes
 * and fonts go through Scaled.
 */
#include "screen_scale.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
constexpr double kLayoutDpi = 120.0;
}

// At 96 dpi, 31 becomes 31 * 96 / 120 = 24.8, rounded to 25.
int ScaleToDpi(int px, double dpi) { return static_cast<int>(std::lround(px * dpi / kLayoutDpi)); }

int Scaled(int px) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return ScaleToDpi(px, screen ? screen->logicalDotsPerInch() : kLayoutDpi);
}

void PlaceScaled(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

void SetScaledFont(QWidget* widget, int pixelHeight, bool bold, bool underline) {
  QFont font = widget->font();
  font.setPixelSize(Scaled(pixelHeight));
  font.setBold(bold);
  font.setUnderline(underline);
  widget->setFont(font);
}
