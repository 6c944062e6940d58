/*
 * Derives the progress store's path from Qt's data folder, or gives an empty one without it.
 */
#include "store_location.h"

#include <QStandardPaths>

std::string ProgressStorePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (folder.isEmpty()) return {};
  return (folder + QStringLiteral("/progress.sqlite")).toStdString();
}
