#pragma once
// The review window: the mistakes of the running exercise, each with the right form and
// what kind of mistake it was, and how many questions of each tense were asked.

#include <QWidget>

class ExerciseRecord;
class QLabel;
class QMainWindow;
class QPushButton;
class QTableWidget;

class TfMistakes final : public QWidget {
  Q_OBJECT

 public:
  TfMistakes();

  // Shows what the record holds now: the rows of the mistakes added since the last
  // call, or all of them again after the record was cleared.
  void ShowRecord(const ExerciseRecord& record);
  // Shown modelessly, beside the main window when it opens; a visible window comes to
  // the front.
  void ShowBeside(const QMainWindow& main);

 private:
  void btCloseClick();
  // The "Nr." column as wide as the number needs, at least as the layout has it; the
  // labels' column gives the pixels. Whether its width changed.
  bool FitNumberColumn(int number);
  // As high as its cells need, up to a cap; a cell not shown whole has its tooltip.
  void FitRowHeight(int row);

  QLabel* stExplanation;
  QTableWidget* sgTenses;
  QTableWidget* sgMistakes;
  QLabel* stNoMistakes;
  QPushButton* btClose;
};
