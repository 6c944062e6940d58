#include <QCoreApplication>
#include <QLibrary>

#include "ui/day_chart.h"

namespace {

// Beside the program in the build folder, or where the installed program's is.
QStringList LibraryCandidates() {
  const QString folder = QCoreApplication::applicationDirPath();
  return {folder + QStringLiteral("/" QUIRBEL_CHARTS_LIBRARY),
          folder + QStringLiteral("/" QUIRBEL_CHARTS_FROM_PROGRAM "/" QUIRBEL_CHARTS_LIBRARY)};
}

}  // namespace

TDayChart* MakeDayChart(QWidget* parent, QString& error) {
  static MakeDayChartFunction make = nullptr;
  for (const QString& candidate : LibraryCandidates()) {
    if (make) break;
    // Never unloaded, not even by the destructor: the chart's code runs while it lives.
    QLibrary library(candidate);
    if (library.load()) make = reinterpret_cast<MakeDayChartFunction>(library.resolve(kDayChartMaker));
    if (!make) error = library.errorString();
  }
  return make ? make(parent) : nullptr;
}
