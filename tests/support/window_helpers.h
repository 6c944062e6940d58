#pragma once
// What the window tests share: finding a control by its object name and running the
// event loop with a time limit.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// A control of the window by its object name; a missing one ends the test run.
template <typename T>
T* FindIn(const QWidget* window, const char* name) {
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

// Runs the event loop with start() queued in it; the result is the loop's exit code,
// or 1 if the loop is still running after five seconds.
inline int RunEventLoop(const std::function<void()>& start) {
  QTimer::singleShot(0, start);
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  QObject::connect(&stillRunning, &QTimer::timeout, [] { QApplication::exit(1); });
  stillRunning.start(5000);
  return QApplication::exec();
}
