// The chart of the progress window, drawn by Qt Charts: the right and the wrong answers
// of each day, stacked, so that each day's bar is its answers and its share of right
// ones shows at a glance.

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/day_chart.h"

namespace {

// Holds one chart view that fills the widget. ShowDays builds a complete new chart on each call
// and swaps it in, so nothing of the previous days is carried over.
class QtDayChart final : public TDayChart {
 public:
  explicit QtDayChart(QWidget* parent) : TDayChart(parent), view_(new QChartView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setObjectName(QStringLiteral("chDaysView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);
  }

  void ShowDays(const std::vector<ChartDay>& days) override {
    auto* right = new QBarSet(QStringLiteral("Richteg"));
    auto* wrong = new QBarSet(QStringLiteral("Falsch"));
    right->setColor(QColor(0, 160, 0));
    wrong->setColor(QColor(220, 0, 0));
    QStringList labels;
    int most = 0;
    for (const ChartDay& day : days) {
      *right << day.Right;
      *wrong << day.Asked - day.Right;
      // The category axis ignores repeated labels, so no two days may share day and month, or bars
      // and dates would stop lining up.
      labels << day.Date.toString(QStringLiteral("dd.MM."));
      most = std::max(most, day.Asked);
    }
    auto* series = new QStackedBarSeries;
    series->append(right);
    series->append(wrong);
    series->setBarWidth(0.8);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(QStringLiteral("Äntwerte vun de leschten 30 Deeg"));
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* dates = new QBarCategoryAxis;
    dates->append(labels);
    dates->setLabelsAngle(-90);
    QFont small = dates->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    dates->setLabelsFont(small);
    // An axis must belong to the chart before the series can attach to it, and the series was
    // added above for the same reason.
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    // Leaves about a tenth of headroom above the tallest bar: 40 answers give 40 + 4 + 1 = 45,
    // while no answers give 5, so the axis never collapses. Nice numbers may then widen the range.
    counts->setRange(0, std::max(5, most + most / 10 + 1));
    counts->applyNiceNumbers();
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);

    // setChart takes ownership of the new chart and hands the old one back to the caller, so it is
    // deleted here, with its series and axes, once the view has let go of it.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
  }

 private:
  QChartView* view_;
};

}  // namespace

// C linkage keeps the exported name unmangled, so that the loader finds it by kDayChartMaker. The
// loader casts the symbol unchecked: name and signature must match ui/day_chart.h.
extern "C" Q_DECL_EXPORT TDayChart* QuirbelMakeDayChart(QWidget* parent) { return new QtDayChart(parent); }
