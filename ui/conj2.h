#pragma once
// The conjugation window: heading, the Perfekt and Plusquamperfekt grids and the
// memo of notes, filled by a lookup from the quiz window's menu.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
struct VerbLookup;

class TfConj : public QWidget {
  Q_OBJECT

 public:
  explicit TfConj(QWidget* parent = nullptr);

  // Every lookup clears the memo first, also one that then shows nothing.
  void ClearNotes();
  // Heading, notes and all twelve data cells of a lookup that runs.
  void ShowLookup(const VerbLookup& lookup);
  // Shown modelessly; a visible window comes to the front, a minimised one back too.
  void ShowInFront();

 private slots:
  void btCloseClick();

 private:
  QLabel* stTitle;
  QLabel* stTitlePC;
  QTableWidget* sgConjPC;
  QLabel* stTitle1;
  QTableWidget* sgConjPQP;
  QPlainTextEdit* edVerbDetails;
  QPushButton* btClose;
};
