// The yardstick of the start-up benchmark: the least a real Qt program shows, a main
// window with one label and a menu bar with one menu of one item. The text makes it
// load the font database as quirbel2 does; the size is that of quirbel2's quiz window,
// 631 x 363 pixels at 120 ppi below its menu bar, so that both paint as many pixels.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("label and menu window"));
  window.setCentralWidget(new QLabel(QStringLiteral("Moien! Wéi geet et?"), &window));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Exercice"));
  menu->addAction(QStringLiteral("&Ophalen"), &application, &QApplication::quit);
  const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120.0;
  window.resize(qRound(631 * scale), qRound(363 * scale) + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
