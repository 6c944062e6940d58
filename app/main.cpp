#include <QApplication>

#include "app/application_windows.h"
#include "exercise/uniform_random.h"
#include "ui/application_identity.h"
#include "ui/qt_dialogs.h"
#include "ui/verbes2.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetApplicationIdentity();
  QtDialogs dialogs;
  SeededRandom random;
  ApplicationWindows windows(dialogs, random, QCoreApplication::applicationDirPath().toStdString());
  windows.fVerbes().show();
  return QApplication::exec();
}
