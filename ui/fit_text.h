#pragma once
// The layout was drawn for a narrower face than the default fonts of Linux desktops
// (DejaVu Sans, Noto Sans). A text wider than its control is shown a little smaller
// instead of being cut off: the learner must read the whole question.

#include <QFont>
#include <QString>
#include <string>

class QFontMetricsF;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// No field shows more of a text than this many characters, far more than any field's
// width can show, so that a giant text costs what its beginning costs.
inline constexpr long long kShownCharacters = 1000;

// The first kShownCharacters characters of a UTF-8 text; only they are converted.
QString ShownText(const std::string& text);

// Whether the text is no wider than room pixels. Measures no more of it than room can
// show, so that its length does not matter.
bool FitsIn(const QFontMetricsF& metrics, const QString& text, int room);

// The largest pixel size, from pixelSize down to two thirds of it, at which the text
// fits room; two thirds when it fits at none.
int FittedPixelSize(QFont font, int pixelSize, const QString& text, int room);

// Sets the text (its ShownText) of an edit whose font has the layout height
// pixelHeight at 120 ppi.
void SetFittedText(QLineEdit* edit, const std::string& text, int pixelHeight);

// Sets the caption of a button in the default font, smaller where it does not fit.
void SetFittedCaption(QPushButton* button, const QString& caption);

// Sets the text (its ShownText) of a word-wrapped label at the largest pixel size, from
// pixelHeight down to leastHeight (both at 120 ppi), at which it fits the label whole.
// At leastHeight the lines that do not fit are left out, the last one shown ending in
// "…".
void SetWrappedText(QLabel* label, const std::string& text, int pixelHeight, int leastHeight);

// A button whose caption its layout width cannot hold in the default font grows to the
// width its style asks for, keeping the edge it lines up with (Qt::AlignLeft or
// Qt::AlignRight): the caption is never shown smaller than the other texts.
void WidenToCaption(QPushButton* button, Qt::AlignmentFlag keptEdge);

// A table grows, where it must, to show its headers and, where it has no scroll bar for
// them, all its columns and that many rows whole: at other densities the layout's
// sizes, each rounded on its own, may fall a pixel or more short of their sum.
void ShowWhole(QTableView* table, int rows);

// The pixels a cell of the table keeps of its column's width for its margins and its
// grid line: its text has the rest.
int CellPadding(const QTableView* table);
