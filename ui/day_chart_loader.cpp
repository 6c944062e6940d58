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

TDayChart* DayChartLoader::MakeDayChart(QWidget* parent, QString& error) {
  for (const QString& candidate : LibraryCandidates()) {
    if (make_) break;
    // QLibrary's destructor leaves the library loaded.
    QLibrary library(candidate);
    if (library.load()) make_ = reinterpret_cast<MakeDayChartFunction>(library.resolve(kDayChartMaker));
    if (!make_) error = library.errorString();
  }
  return make_ ? make_(parent) : nullptr;
}
