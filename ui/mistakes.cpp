/*
 * Shows the wrong answers of an exercise in one table and the counts per tense in another. The
 * constructor lays both out; ShowRecord fills them and can be called after each answer, because it
 * compares the table's row count with the record and appends just the rows that are new.
 * FitNumberColumn shifts width between the first and the last column and reports whether it did,
 * which decides if ShowRecord has FitRowHeight measure all rows or only the added ones.
 */
#include "mistakes.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "engine/word_tables.h"
#include "exercise/exercise_record.h"
#include "exercise/mistake_labels.h"
#include "ui/cream_table.h"
#include "ui/fit_text.h"
#include "ui/keyboard_access.h"
#include "ui/screen_scale.h"
#include "ui/tool_window.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace {

constexpr int kFontHeight = kTableFontHeight;
constexpr int kRowHeight = kTableRowHeight;
// Of a row with a long answer: the table still shows several rows at once.
constexpr int kMaxRowHeight = 3 * kRowHeight;
constexpr int kNumberWidth = 40;

QTableWidgetItem* Cell(const std::string& text) { return new QTableWidgetItem(ShownText(text)); }

}  // namespace

TfMistakes::TfMistakes() {
  SetUpToolWindow(*this, "fMistakes", QStringLiteral("Quirbel2: Feeler nokucken"), 120, 150, 1120, 557);

  stExplanation = new QLabel(QStringLiteral("Hei stinn all falsch Äntwerte vun dësem Exercice, mat der richteger Form "
                                            "an der Aart vum Feeler."),
                             this);
  stExplanation->setObjectName("stExplanation");
  PlaceScaled(stExplanation, 16, 10, 1088, 26);
  SetScaledFont(stExplanation, kFontHeight);

  sgTenses = MakeCreamTable(this, "sgTenses", Tenses.Count, {QStringLiteral("Gefrot"), QStringLiteral("Falsch")});
  sgTenses->setAccessibleName(QStringLiteral("Zäiten"));
  PlaceScaled(sgTenses, 16, 44, 334, 112);
  sgTenses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QStringList tenses;
  // A string_view need not end in a zero, so its length is passed along.
  for (std::string_view tense : Tenses) tenses << QString::fromUtf8(tense.data(), static_cast<int>(tense.size()));
  sgTenses->setVerticalHeaderLabels(tenses);
  sgTenses->verticalHeader()->setFixedWidth(Scaled(150));
  for (int column = 0; column < 2; ++column) sgTenses->setColumnWidth(column, Scaled(90));
  ShowWhole(sgTenses, Tenses.Count);
  // The cells are created once, here. ShowRecord fetches them with item() and only changes their
  // text, so none of them may be missing.
  for (int row = 0; row < Tenses.Count; ++row)
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(QStringLiteral("0"));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      sgTenses->setItem(row, column, item);
    }

  sgMistakes = MakeCreamTable(this, "sgMistakes", 0,
                              {QStringLiteral("Nr."), QStringLiteral("Verb"), QStringLiteral("Zäit a Persoun"),
                               QStringLiteral("Geschriwwen"), QStringLiteral("Richteg"), QStringLiteral("Feeler")});
  PlaceScaled(sgMistakes, 16, 172, 1088, 332);
  sgMistakes->setAccessibleName(QStringLiteral("Feeler"));
  sgMistakes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  sgMistakes->verticalHeader()->hide();
  sgMistakes->setWordWrap(true);
  // The labels take what the other columns leave, with room for the scroll bar: the
  // rows' heights are measured in these widths, before the window is first shown.
  const int widths[] = {kNumberWidth, 140, 300, 180, 180};
  // At a scale of 1 the five columns take 40 + 140 + 300 + 180 + 180 = 840 of the 1088, which
  // leaves the labels 248 less the frame and the scroll bar.
  int labelsWidth = sgMistakes->width() - 2 * sgMistakes->frameWidth() -
                    sgMistakes->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sgMistakes);
  for (int column = 0; column < 5; ++column) {
    sgMistakes->setColumnWidth(column, Scaled(widths[column]));
    // Scaled one by one, exactly as the column was set: scaling the sum could round differently
    // and leave a gap or an overhang.
    labelsWidth -= Scaled(widths[column]);
  }
  sgMistakes->setColumnWidth(5, labelsWidth);

  stNoMistakes = new QLabel(QStringLiteral("Nach kee Feeler an dësem Exercice."), this);
  stNoMistakes->setObjectName("stNoMistakes");
  PlaceScaled(stNoMistakes, 24, 172 + kRowHeight + 8, 1000, 26);
  SetScaledFont(stNoMistakes, kFontHeight);
  // On the empty table, in its colours: the table's lines do not cross it.
  stNoMistakes->setAutoFillBackground(true);
  QPalette onTable = stNoMistakes->palette();
  // A label fills its background with the Window role, a table with Base, so the colours change
  // roles on the way.
  onTable.setColor(QPalette::Window, sgMistakes->palette().color(QPalette::Base));
  onTable.setColor(QPalette::WindowText, sgMistakes->palette().color(QPalette::Text));
  stNoMistakes->setPalette(onTable);
  stNoMistakes->raise();

  btClose = new QPushButton(QStringLiteral("Zoumaachen"), this);
  btClose->setObjectName("btClose");
  PlaceScaled(btClose, 1010, 516, 94, 31);
  WidenToCaption(btClose, Qt::AlignRight);
  btClose->setAutoDefault(false);
  PressWithEnter(btClose);
  connect(btClose, &QPushButton::clicked, this, &TfMistakes::btCloseClick);
  btClose->setFocus();  // as in the help window; Tab goes on to the tables
  CloseWithEscape(this);
}

// The table's row count is the only memory of what was shown before, and rows already there are
// not compared with the record again. After the record is cleared, this must therefore be called
// before it holds as many mistakes as the table has rows.
void TfMistakes::ShowRecord(const ExerciseRecord& record) {
  const auto& counts = record.CountsByTense();
  for (int row = 0; row < Tenses.Count; ++row) {
    sgTenses->item(row, 0)->setText(QString::number(counts[static_cast<std::size_t>(row)].Asked));
    sgTenses->item(row, 1)->setText(QString::number(counts[static_cast<std::size_t>(row)].Wrong));
  }

  const std::vector<JudgedAnswer>& mistakes = record.Mistakes();
  // Fewer mistakes than rows means that the record was cleared. With 5 rows and 2 mistakes the
  // table is emptied and both are added anew; with 5 rows and 7 mistakes rows 0 to 4 stay, and 5
  // and 6 are added.
  if (mistakes.size() < static_cast<std::size_t>(sgMistakes->rowCount())) {
    sgMistakes->setRowCount(0);
    // A single digit lets the column shrink again, and the labels get back what a longer number
    // took.
    FitNumberColumn(0);
  }
  const int first = sgMistakes->rowCount();
  for (auto row = static_cast<std::size_t>(first); row < mistakes.size(); ++row) {
    const JudgedAnswer& mistake = mistakes[row];
    const int at = static_cast<int>(row);
    sgMistakes->insertRow(at);
    auto* number = new QTableWidgetItem(QString::number(mistake.Number));
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgMistakes->setItem(at, 0, number);
    sgMistakes->setItem(at, 1, Cell(mistake.Asked.Infinitive));
    sgMistakes->setItem(at, 2, Cell(mistake.Asked.Description));
    sgMistakes->setItem(at, 3, Cell(mistake.Typed));
    sgMistakes->setItem(at, 4, Cell(mistake.Asked.ExpectedAnswer));
    sgMistakes->setItem(at, 5, Cell(JoinedLabels(mistake.Mistake)));
  }
  // The numbers grow down the table: the last is the widest. A wider column narrows the
  // labels', which may wrap into more lines in every row.
  const bool wider = !mistakes.empty() && FitNumberColumn(mistakes.back().Number);
  for (int row = wider ? 0 : first; row < sgMistakes->rowCount(); ++row) FitRowHeight(row);
  stNoMistakes->setVisible(mistakes.empty());
}

// Columns 0 and 5 change by the same amount in opposite directions, so the table's total width
// stays as the constructor set it. At a scale of 1, a number that needs 46 widens the column from
// 40 by 6 and the labels lose 6; a negative change gives pixels back.
bool TfMistakes::FitNumberColumn(int number) {
  const double textWidth = QFontMetricsF(sgMistakes->font()).horizontalAdvance(QString::number(number));
  // Rounded up, because a fraction cut off would leave the column a pixel short of its text.
  const int needed = std::max(Scaled(kNumberWidth), static_cast<int>(std::ceil(textWidth)) + CellPadding(sgMistakes));
  const int change = needed - sgMistakes->columnWidth(0);
  if (change == 0) return false;
  sgMistakes->setColumnWidth(0, needed);
  sgMistakes->setColumnWidth(5, sgMistakes->columnWidth(5) - change);
  return true;
}

void TfMistakes::FitRowHeight(int row) {
  sgMistakes->resizeRowToContents(row);  // long answers and labels wrap
  // Noted before the clamp: afterwards a row that was cut to the cap looks the same as one that
  // just reaches it.
  const bool capped = sgMistakes->rowHeight(row) > Scaled(kMaxRowHeight);
  // A row is never lower than kRowHeight nor higher than three times that, both scaled.
  sgMistakes->setRowHeight(row, std::clamp(sgMistakes->rowHeight(row), Scaled(kRowHeight), Scaled(kMaxRowHeight)));
  const QFontMetricsF metrics(sgMistakes->font());
  for (int column = 0; column < sgMistakes->columnCount(); ++column) {
    QTableWidgetItem* cell = sgMistakes->item(row, column);
    // In a capped row each cell gets its tooltip, even a short one; otherwise the cell's own text
    // is measured against the column's width without the padding.
    const bool cut =
        capped || !FitsIn(metrics, cell->text(), sgMistakes->columnWidth(column) - CellPadding(sgMistakes));
    // Set in both cases: the row may have been measured before at another column width and still
    // carry a tooltip it no longer needs.
    cell->setToolTip(cut ? cell->text() : QString());
  }
}

// The leading :: picks the free function; without it the name would find this method, which takes
// one argument.
void TfMistakes::ShowBeside(const QMainWindow& main) { ::ShowBeside(this, main); }

// Not the main window: closing only hides it, with its place and contents.
void TfMistakes::btCloseClick() { close(); }
