#pragma once
// The windows keep the places the layout gives them wherever those fit the screen,
// and stay within reach where they do not: on a small screen, or once minimised.

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes to lie wholly inside the area, moved as little as
// needed and never resized. A frame larger than the area keeps its top left corner,
// and with it the title bar, inside.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// From now on, each time the window is shown it is first moved inside the available
// area of its screen, if it does not lie there already.
void KeepOnScreenWhenShown(QWidget* window);

// Shows the window, restored if it was minimised, in front of the others.
void ShowRestoredInFront(QWidget* window);
