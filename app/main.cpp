/*
 * Builds the Qt application, then what the windows borrow, then the windows, and runs the event
 * loop. Destruction goes in reverse, so the windows end before what they refer to.
 */
#include <QApplication>

#include "app/application_windows.h"
#include "app/store_location.h"
#include "exercise/clock.h"
#include "exercise/uniform_random.h"
#include "ui/application_identity.h"
#include "ui/qt_dialogs.h"
#include "ui/verbes2.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Comes before ProgressStorePath, which needs the application name to be set.
  SetApplicationIdentity();
  QtDialogs dialogs;
  SeededRandom random;
  SystemClock clock;
  ApplicationWindows windows(dialogs, random, clock, QCoreApplication::applicationDirPath().toStdString(),
                             ProgressStorePath());
  windows.fVerbes().show();
  return QApplication::exec();
}
