/*
 * Builds a read-only table whose look and row height are set here, while its contents and column
 * widths are left to the caller.
 */
#include "cream_table.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/screen_scale.h"
#include "ui/widget_colours.h"

QTableWidget* MakeCreamTable(QWidget* parent, const char* name, int rows, const QStringList& columns) {
  // The column count follows the captions. The cells hold no items yet: item() returns null until
  // the caller sets one.
  auto* table = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
  table->setObjectName(name);
  table->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab reaches the table, whose cells the arrows, Page Up/Down and Ctrl+Home/End walk,
  // and goes on to the next control.
  table->setFocusPolicy(Qt::StrongFocus);
  table->setTabKeyNavigation(false);
  table->setCornerButtonEnabled(false);
  // Columns beyond the right edge get no scroll bar, so the caller must make the table wide enough
  // for them.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetBackgroundColour(table, kCream);
  SetScaledFont(table, kTableFontHeight);
  table->setHorizontalHeaderLabels(columns);
  for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
    SetScaledFont(header, kTableFontHeight);
    // Fixed sections cannot be dragged by the user; setColumnWidth still works from code.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
  }
  table->horizontalHeader()->setFixedHeight(Scaled(kTableRowHeight));
  table->verticalHeader()->setDefaultSectionSize(Scaled(kTableRowHeight));
  return table;
}
