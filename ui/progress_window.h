#pragma once
// The progress window: the answers of the last 30 days as a chart, and per tense, per
// kind of mistake, per day of the coming week and per verb, what the store holds.

#include <QWidget>
#include <string>

#include "lexicon/verb_lexicon.h"

class DayChartLoader;
struct ProgressSummary;
class QLabel;
class QPushButton;
class QTableWidget;
class TDayChart;

class TfProgress final : public QWidget {
  Q_OBJECT

 public:
  // The lexicon, then the second list (empty until read), name the verbs as a question
  // shows them, whether "Méi Verben" is ticked or not; all are lent for the life of the
  // window.
  TfProgress(const VerbLexicon& lexicon, const VerbLexicon& secondList, DayChartLoader& charts);

  void ShowSummary(const ProgressSummary& summary);
  // Shown modelessly; a visible window comes to the front.
  void ShowInFront();

 signals:
  // "Fortschrëtt läschen": the quiz window asks and removes.
  void removeRequested();

 private:
  void btCloseClick();
  // The kind of the entry of that infinitive, "" for a verb neither list holds.
  std::string KindOf(const std::string& infinitive) const;

  const VerbLexicon& lexicon_;
  const VerbLexicon& secondList_;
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
