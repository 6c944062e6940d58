#pragma once
// The chart of the answers per day in the progress window. Qt Charts draws it, from a
// library of its own that is loaded only when the window is first built, so that the
// start of the program never pays for Qt Charts.

#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

struct ChartDay {
  QDate Date;
  int Asked = 0;
  int Right = 0;
};

class TDayChart : public QWidget {
 public:
  using QWidget::QWidget;
  // Oldest first: the right and the wrong answers of each day, stacked.
  virtual void ShowDays(const std::vector<ChartDay>& days) = 0;
};

// The name the chart library exports its maker under, and the maker's type.
inline constexpr const char* kDayChartMaker = "QuirbelMakeDayChart";
using MakeDayChartFunction = TDayChart* (*)(QWidget* parent);

// The chart library, loaded the first time a chart is made and never unloaded: the
// chart's code runs while it lives. The program owns one.
class DayChartLoader {
 public:
  // The chart as a child of parent, or null with error saying why the library could
  // not be loaded.
  TDayChart* MakeDayChart(QWidget* parent, QString& error);

 private:
  MakeDayChartFunction make_ = nullptr;
};
