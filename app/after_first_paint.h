#pragma once
// Work that need not delay a window's first frame: it runs from the event loop once
// the window has painted for the first time, after that frame has gone to the screen.

#include <functional>

class QWidget;

// Runs work once, from a zero timer started at the first paint event of window; never
// if the window is destroyed before.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

// As AfterFirstPaint, but at the latest when a key press, a mouse press or a shortcut
// first reaches the application, before it is delivered: for work whose result the
// learner's first act must find done.
void AfterFirstPaintOrBeforeInput(QWidget& window, std::function<void()> work);
