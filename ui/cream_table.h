#pragma once
// The tables of the review and progress windows: read-only cells on cream, in the
// windows' font, with headers that neither sort nor select.

#include <QStringList>

class QTableWidget;
class QWidget;

inline constexpr int kTableFontHeight = 15;
inline constexpr int kTableRowHeight = 27;

QTableWidget* MakeCreamTable(QWidget* parent, const char* name, int rows, const QStringList& columns);
