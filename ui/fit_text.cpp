#include "fit_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <algorithm>
#include <climits>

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

namespace {

// The lines of the text, wrapped at width, that fit height; the last ends in "…" when
// some are left out.
QString FirstLines(const QFont& font, const QString& text, int width, int height) {
  const QFontMetrics metrics(font);
  const int lines = std::max(1, height / metrics.lineSpacing());
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList shown;
  for (int line = 0; line < lines; ++line) {
    QTextLine next = layout.createLine();
    if (!next.isValid()) break;
    next.setLineWidth(width);
    if (line == lines - 1) shown << metrics.elidedText(text.mid(next.textStart()), Qt::ElideRight, width);
    else shown << text.mid(next.textStart(), next.textLength()).trimmed();
  }
  layout.endLayout();
  return shown.join(u'\n');
}

}  // namespace

void SetWrappedText(QLabel* label, const std::string& text, int pixelHeight, int leastHeight) {
  const QString shown = ShownText(text);
  const QRect room = label->contentsRect();
  QFont font = label->font();
  for (int size = Scaled(pixelHeight);; --size) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, shown);
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    if (fits || size <= Scaled(leastHeight)) {
      label->setFont(font);
      label->setText(fits ? shown : FirstLines(font, shown, room.width(), room.height()));
      return;
    }
  }
}

void WidenToCaption(QPushButton* button, Qt::AlignmentFlag keptEdge) {
  const int width = button->sizeHint().width();
  if (width <= button->width()) return;
  const int left = keptEdge == Qt::AlignRight ? button->geometry().right() + 1 - width : button->x();
  button->setGeometry(left, button->y(), width, button->height());
}

void ShowWhole(QTableView* table, int rows) {
  const int frame = 2 * table->frameWidth();
  const QHeaderView* columnsHeader = table->horizontalHeader();
  const QHeaderView* rowsHeader = table->verticalHeader();
  QSize needed = table->size();
  if (table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    const int headerHeight = columnsHeader->isHidden() ? 0 : columnsHeader->height();
    needed.setHeight(std::max(needed.height(), frame + headerHeight + rows * rowsHeader->defaultSectionSize()));
  }
  if (table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    const int headerWidth = rowsHeader->isHidden() ? 0 : rowsHeader->width();
    const int scrollBar = table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    needed.setWidth(std::max(needed.width(), frame + headerWidth + columnsHeader->length() + scrollBar));
  }
  table->resize(needed);
}

int CellPadding(const QTableView* table) {
  // A cell loses its grid line and the delegate's margin on each side.
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  return 1 + 2 * margin;
}
