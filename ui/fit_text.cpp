#include "fit_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "text/utf8.h"
#include "ui/screen_scale.h"

QString ShownText(const std::string& text) { return QString::fromStdString(utf8::Copy(text, 1, kShownCharacters)); }

// Down to two thirds of the size the layout asks for; below that a text is not worth
// shrinking further.
int FittedPixelSize(QFont font, int pixelSize, const QString& text, int room) {
  for (int size = pixelSize, least = (pixelSize * 2 + 2) / 3;; --size) {
    font.setPixelSize(size);
    if (size <= least || FitsIn(QFontMetricsF(font), text, room)) return size;
  }
}

// Longer and longer beginnings of the text, until one is too wide or the text ends: a
// text of any length costs about what its first roomful does. Widths are fractional,
// as the text is laid out: 213.3 pixels do not fit in 213.
bool FitsIn(const QFontMetricsF& metrics, const QString& text, int room) {
  for (qsizetype length = 64;; length *= 2) {
    if (metrics.horizontalAdvance(text, static_cast<int>(std::min(length, text.size()))) > room) return false;
    if (length >= text.size()) return true;
  }
}

void SetFittedText(QLineEdit* edit, const std::string& text, int pixelHeight) {
  edit->setText(ShownText(text));
  edit->setCursorPosition(0);
  // A line edit keeps its frame and two pixels on each side for itself.
  const int room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 6;
  QFont font = edit->font();
  font.setPixelSize(FittedPixelSize(font, Scaled(pixelHeight), edit->text(), room));
  edit->setFont(font);
}

void SetFittedCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  button->setFont(QFont());
  const QStyle* style = button->style();
  const int room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  QFont font = button->font();
  font.setPixelSize(FittedPixelSize(font, QFontInfo(font).pixelSize(), caption, room));
  button->setFont(font);
}
