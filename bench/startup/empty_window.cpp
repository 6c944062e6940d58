// The yardstick of the start-up benchmark: a Qt program that shows an empty window.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("empty window"));
  window.resize(631, 388);
  window.show();
  return QApplication::exec();
}
