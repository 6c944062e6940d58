#pragma once
// The review window: the mistakes of the running exercise, each with the right form and
// what kind of mistake it was, and how many questions of each tense were asked.

#include <QWidget>

class ExerciseRecord;
class QLabel;
class QPushButton;
class QTableWidget;

class TfMistakes final : public QWidget {
  Q_OBJECT

 public:
  TfMistakes();

  // Shows what the record holds now: the rows of the mistakes added since the last
  // call, or all of them again after the record was cleared.
  void ShowRecord(const ExerciseRecord& record);
  // Shown modelessly; a visible window comes to the front.
  void ShowInFront();

 private:
  void btCloseClick();

  QLabel* stExplanation;
  QTableWidget* sgTenses;
  QTableWidget* sgMistakes;
  QLabel* stNoMistakes;
  QPushButton* btClose;
};
