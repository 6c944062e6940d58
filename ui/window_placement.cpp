/*
 * Works out where a window's frame should lie and moves the window there. Places are computed for
 * whole frames, title bar included: the frame margins are added to the window's size, ScreenOf
 * picks a screen, and PlaceAlong clamps each axis on its own. ShowBeside places a hidden window
 * before showing it; if KeepOnScreenWhenShown was called for that window, the Show event then runs
 * MoveOntoScreen as well. For a top-level widget pos() and move() refer to the frame's corner, so
 * the margins change only the size, never the position.
 */
#include "window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMargins>
#include <QMenuBar>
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
  // Stops taking over margins at the first window that has some; a visible window without a frame
  // leaves them null and the search goes on.
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (margins.isNull() && other != window && other->isVisible()) margins = FrameMarginsOf(other);
  return margins;
}

// The screen that holds most of the frame, as far as its centre and corner tell.
const QScreen* ScreenOf(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::screenAt(frame.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen;
}

void MoveOntoScreen(QWidget* window) {
  const QMargins margins = ExpectedFrameMargins(window);
  const QRect frame(window->pos(), window->size().grownBy(margins));
  const QScreen* screen = ScreenOf(frame);
  if (!screen) return;
  const QPoint place = PlaceInside(frame, screen->availableGeometry());
  if (place != window->pos()) window->move(place);
}

// Owned by the window it watches, as its QObject child, so window_ lives as long as the filter
// does.
class ScreenKeeper final : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) MoveOntoScreen(window_);
    // False lets the event travel on to the window, which still has to handle its own Show.
    return false;
  }

 private:
  QWidget* window_;
};

// The area's start wins over its end. In an area from 0 to 1920, start 1800 with length 400 gives
// 1520; with length 2000 the inner minimum is -80 and the result 0.
int PlaceAlong(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// Between the frames of two windows side by side.
constexpr int kGap = 8;

}  // namespace

QPoint PlaceBeside(const QSize& frame, const QRect& mainFrame, int menuBarBottom, const QRect& area) {
  const int alongTop = PlaceAlong(mainFrame.top(), frame.height(), area.top(), area.height());
  const int alongLeft = PlaceAlong(mainFrame.left(), frame.width(), area.left(), area.width());
  // In order of preference. QRect's right() is left + width - 1, hence the + 1: a main frame at
  // 100, 600 wide, has right() 699, and the neighbour starts at 708.
  const QPoint candidates[] = {
      {mainFrame.right() + 1 + kGap, alongTop},   {mainFrame.left() - kGap - frame.width(), alongTop},
      {alongLeft, mainFrame.bottom() + 1 + kGap}, {alongLeft, mainFrame.top() - kGap - frame.height()},
      {alongLeft, menuBarBottom + 1 + kGap},
  };
  for (const QPoint& place : candidates)
    if (area.contains(QRect(place, frame))) return place;
  return PlaceInside(QRect(candidates[4], frame), area);
}

void ShowBeside(QWidget* window, const QMainWindow& main) {
  const QScreen* screen = ScreenOf(main.frameGeometry());
  // A window already open, even minimised, is not hidden and keeps its place.
  if (window->isHidden() && screen) {
    const QWidget* bar = main.menuBar();
    const int menuBarBottom = bar->mapToGlobal(QPoint(0, bar->height() - 1)).y();
    const QSize frame = window->size().grownBy(ExpectedFrameMargins(window));
    window->move(PlaceBeside(frame, main.frameGeometry(), menuBarBottom, screen->availableGeometry()));
  }
  ShowRestoredInFront(window);
}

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
