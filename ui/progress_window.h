#pragma once
// The progress window: the answers of the last 30 days as a chart, and per tense, per
// kind of mistake, per day of the coming week and per verb, what the store holds.

#include <QWidget>

#include "lexicon/verb.h"

struct ProgressSummary;
class QLabel;
class QPushButton;
class QTableWidget;
class TDayChart;

class TfProgress final : public QWidget {
  Q_OBJECT

 public:
  TfProgress();

  // The verbs are named as the lexicon shows them with a question.
  void ShowSummary(const ProgressSummary& summary, const TVerbs0& verbs);
  // Shown modelessly; a visible window comes to the front.
  void ShowInFront();

 signals:
  // "Fortschrëtt läschen": the quiz window asks and removes.
  void removeRequested();

 private:
  void btCloseClick();

  TDayChart* chDays = nullptr;  // null when the chart library cannot be loaded
  QLabel* stNoChart = nullptr;
  QLabel* stNoAnswers;
  QLabel* stLastDays;  // the heading of the tenses and the mistakes
  QTableWidget* sgTenses;
  QTableWidget* sgMistakes;
  QTableWidget* sgDue;
  QTableWidget* sgLapses;
  QPushButton* btRemove;
  QPushButton* btClose;
};
