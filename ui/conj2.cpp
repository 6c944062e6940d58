#include "conj2.h"

#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "lookup/memo_lines.h"
#include "lookup/verb_lookup.h"
#include "ui/fit_text.h"
#include "ui/keyboard_access.h"
#include "ui/screen_scale.h"
#include "ui/tool_window.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace {

constexpr int kRowHeight = 27;
// The row of the heading over the first grid, as the second grid has one: what
// everything under it moves down by, and the window grows by.
constexpr int kPerfektHeading = 40;
constexpr int kGridFontHeight = 17;
// The 2-pixel sunken border of the layout: 644 pixels of columns in a 648-pixel grid.
constexpr int kSunkenBorder = QFrame::WinPanel | QFrame::Sunken;

QLabel* MakeTitle(QWidget* parent, const char* name, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);  // the heading quotes what the learner typed
  label->setObjectName(name);
  PlaceScaled(label, 16, top, 648, 29);
  SetScaledFont(label, 18, true);
  return label;
}

// Three columns and four rows, the first of each being fixed header cells: here the
// headers of the table, so that the learner can neither edit nor select them.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int left, int top) {
  auto* grid = new QTableWidget(3, 2, parent);
  grid->setObjectName(name);
  PlaceScaled(grid, left, top, 648, 112);
  grid->setFrameStyle(kSunkenBorder);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::ClickFocus);
  grid->setCornerButtonEnabled(false);
  grid->setWordWrap(false);
  SetScaledFont(grid, kGridFontHeight);

  grid->setHorizontalHeaderLabels({QStringLiteral("Singulier"), QStringLiteral("Pluriel")});
  grid->setVerticalHeaderLabels(
      {QStringLiteral("1. Persoun"), QStringLiteral("2. Persoun"), QStringLiteral("3. Persoun")});
  for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
    SetScaledFont(header, kGridFontHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(1);
  }
  grid->horizontalHeader()->setFixedHeight(Scaled(kRowHeight));
  grid->verticalHeader()->setDefaultSectionSize(Scaled(kRowHeight));
  // The persons' column wide enough for "1. Persoun" between the header's margins,
  // where the layout's is too narrow: the forms' columns give the pixels.
  QHeaderView* persons = grid->verticalHeader();
  int personsWidth = Scaled(96);
  for (int row = 0; row < 3; ++row)
    personsWidth =
        std::max(personsWidth, persons->fontMetrics().horizontalAdvance(grid->verticalHeaderItem(row)->text()) +
                                   2 * persons->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, persons));
  const int taken = personsWidth - Scaled(96);
  persons->setFixedWidth(personsWidth);
  grid->setColumnWidth(0, Scaled(275) - (taken + 1) / 2);
  grid->setColumnWidth(1, Scaled(273) - taken / 2);
  ShowWhole(grid, 3);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) grid->setItem(row, column, new QTableWidgetItem);
  return grid;
}

// The largest font size, down to two thirds of the layout's, at which each form fits
// its cell: a long form, such as those of an unlisted pronominal verb with a prefix,
// is shown whole in a smaller font, as the quiz window's fields do.
int FittingFontSize(const QTableWidget* grid, const FormGrid& forms) {
  const int layoutSize = Scaled(kGridFontHeight);
  int size = layoutSize;
  for (int number = 1; number <= 2; ++number)
    for (int person = 1; person <= 3; ++person) {
      const int room = grid->columnWidth(number - 1) - CellPadding(grid);
      size = std::min(size, FittedPixelSize(grid->font(), layoutSize, ShownText(forms.Cell(number, person)), room));
    }
  return size;
}

void Fill(QTableWidget* grid, const FormGrid& forms, int fontSize) {
  QFont font = grid->font();
  font.setPixelSize(fontSize);
  for (int number = 1; number <= 2; ++number)
    for (int person = 1; person <= 3; ++person) {
      QTableWidgetItem* cell = grid->item(person - 1, number - 1);
      cell->setFont(font);
      cell->setText(ShownText(forms.Cell(number, person)));
    }
}

}  // namespace

TfConj::TfConj(QWidget* parent) : QWidget(parent) {
  SetUpToolWindow(*this, "fConj", QStringLiteral("Lëtzebuergesch Verben"), 558, 170, 678, 616 + kPerfektHeading);

  stTitle = MakeTitle(this, "stTitle", QStringLiteral("Perfekt"), 16);
  // The heading names the verb; the first grid's tense is named above it, as the
  // second's is.
  stTitlePC = MakeTitle(this, "stTitlePC", QStringLiteral("Perfekt"), 56);
  sgConjPC = MakeGrid(this, "sgConjPC", 15, 56 + kPerfektHeading);
  stTitle1 = MakeTitle(this, "stTitle1", QStringLiteral("Plusquamperfekt"), 192 + kPerfektHeading);
  sgConjPQP = MakeGrid(this, "sgConjPQP", 16, 232 + kPerfektHeading);
  sgConjPC->setAccessibleName(QStringLiteral("Perfekt"));
  sgConjPQP->setAccessibleName(QStringLiteral("Plusquamperfekt"));

  edVerbDetails = new QPlainTextEdit(this);
  edVerbDetails->setObjectName("edVerbDetails");
  PlaceScaled(edVerbDetails, 15, 360 + kPerfektHeading, 648, 200);
  SetScaledFont(edVerbDetails, 15);
  edVerbDetails->setFrameStyle(kSunkenBorder);
  edVerbDetails->setReadOnly(true);
  edVerbDetails->setFocusPolicy(Qt::ClickFocus);
  edVerbDetails->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edVerbDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edVerbDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetBackgroundColour(edVerbDetails, kCream);
  edVerbDetails->setAccessibleName(QStringLiteral("Bemierkungen"));

  btClose = new QPushButton(QStringLiteral("Zoumaachen"), this);
  btClose->setObjectName("btClose");
  PlaceScaled(btClose, 570, 576 + kPerfektHeading, 94, 31);
  WidenToCaption(btClose, Qt::AlignRight);
  btClose->setFocusPolicy(Qt::StrongFocus);
  PressWithEnter(btClose);
  connect(btClose, &QPushButton::clicked, this, &TfConj::btCloseClick);
  CloseWithEscape(this);
}

void TfConj::ClearNotes() { edVerbDetails->clear(); }

void TfConj::ShowLookup(const VerbLookup& lookup) {
  stTitle->setText(QString::fromStdString(lookup.Heading));
  for (const std::string& line : MemoLines(lookup.Notes)) edVerbDetails->appendPlainText(QString::fromStdString(line));
  edVerbDetails->moveCursor(QTextCursor::Start);  // without scroll bars the first note must show
  // One size for both grids, so that the forms line up as in the layout.
  const int fontSize =
      std::min(FittingFontSize(sgConjPC, lookup.Perfekt), FittingFontSize(sgConjPQP, lookup.Plusquamperfekt));
  Fill(sgConjPC, lookup.Perfekt, fontSize);
  Fill(sgConjPQP, lookup.Plusquamperfekt, fontSize);
}

void TfConj::ShowInFront() { ShowRestoredInFront(this); }

// Not the main window: closing only hides it, with its place and contents.
void TfConj::btCloseClick() { close(); }
