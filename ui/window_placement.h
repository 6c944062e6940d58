#pragma once
// The windows keep the places the layout gives them wherever those fit the screen,
// and stay within reach where they do not: on a small screen, or once minimised.

#include <QPoint>
#include <QRect>

class QMainWindow;
class QSize;
class QWidget;

// Where a window's frame goes to lie wholly inside the area, moved as little as
// needed and never resized. A frame larger than the area keeps its top left corner,
// and with it the title bar, inside.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// Where a window's frame of this size goes beside the main window's frame, wholly
// inside the area and without covering it: to its right, else to its left, else below,
// else above. Where none of them has room it covers the main window below its menu
// bar, whose bottom edge is menuBarBottom; and where even that does not fit, as little
// of the menu bar as the area allows.
QPoint PlaceBeside(const QSize& frame, const QRect& mainFrame, int menuBarBottom, const QRect& area);

// Shows the window restored and in front; a window that was not open comes beside the
// main window (PlaceBeside), on the main window's screen.
void ShowBeside(QWidget* window, const QMainWindow& main);

// From now on, each time the window is shown it is first moved inside the available
// area of its screen, if it does not lie there already.
void KeepOnScreenWhenShown(QWidget* window);

// Shows the window, restored if it was minimised, in front of the others.
void ShowRestoredInFront(QWidget* window);
