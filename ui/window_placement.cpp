#include "window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QMargins FrameMarginsOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// Until a window has been shown, the window system may not have told its frame; the
// program's other windows wear the same title bar.
QMargins ExpectedFrameMargins(const QWidget* window) {
  QMargins margins = FrameMarginsOf(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (margins.isNull() && other != window && other->isVisible()) margins = FrameMarginsOf(other);
  return margins;
}

void MoveOntoScreen(QWidget* window) {
  const QMargins margins = ExpectedFrameMargins(window);
  const QRect frame(window->pos(), window->size().grownBy(margins));
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::screenAt(frame.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint place = PlaceInside(frame, screen->availableGeometry());
  if (place != window->pos()) window->move(place);
}

class ScreenKeeper final : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) MoveOntoScreen(window_);
    return false;
  }

 private:
  QWidget* window_;
};

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area) {
  return {PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
          PlaceAlong(frame.top(), frame.height(), area.top(), area.height())};
}

void KeepOnScreenWhenShown(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }

void ShowRestoredInFront(QWidget* window) {
  // A minimised window stays minimised when shown: the command would seem to do nothing.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}
