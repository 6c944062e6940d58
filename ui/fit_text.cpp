#include "fit_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <functional>

#include "ui/screen_scale.h"

namespace {

// Down to two thirds of the size the layout asks for; below that a text is not worth
// shrinking further.
void ShrinkUntil(QWidget* control, int pixelSize, const std::function<bool()>& fits) {
  QFont font = control->font();
  for (int size = pixelSize, least = (pixelSize * 2 + 2) / 3;; --size) {
    font.setPixelSize(size);
    control->setFont(font);
    if (size <= least || fits()) return;
  }
}

}  // namespace

void SetFittedText(QLineEdit* edit, const QString& text, int pixelHeight) {
  edit->setText(text);
  edit->setCursorPosition(0);
  // A line edit keeps its frame and two pixels on each side for itself.
  const int room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 6;
  ShrinkUntil(edit, Scaled(pixelHeight), [&] { return QFontMetrics(edit->font()).horizontalAdvance(text) <= room; });
}

void SetFittedCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  button->setFont(QFont());
  const QStyle* style = button->style();
  const int room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  ShrinkUntil(button, QFontInfo(button->font()).pixelSize(),
              [&] { return QFontMetrics(button->font()).horizontalAdvance(caption) <= room; });
}
