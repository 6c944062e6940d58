#include <QApplication>

#include "app/application_windows.h"
#include "app/qt_dialogs.h"
#include "app/uniform_random.h"
#include "app/verbes2.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QtDialogs dialogs;
  SeededRandom random;
  ApplicationWindows windows(dialogs, random);
  fVerbes->show();
  return QApplication::exec();
}
