#pragma once
// What makes the windows usable from the keyboard alone, beyond Tab and Space.

#include <QKeySequence>
#include <functional>

class QAbstractScrollArea;
class QAction;
class QMenuBar;
class QPushButton;
class QWidget;

// Enter and keypad Enter on the control run act. A key held down acts once: the
// learner must not answer a question before reading it.
void OnEnter(QWidget* control, std::function<void()> act);

// A focused button is pressed by Enter too, as by Space.
void PressWithEnter(QPushButton* button);

// A read-only text that has the focus scrolls with the arrows, Page Up/Down, Home/End
// and Ctrl+Home/End, without a caret.
void ScrollWithKeys(QAbstractScrollArea* text);

// Esc closes the window.
void CloseWithEscape(QWidget* window);

// F10 opens the first menu of the bar, as it does in the desktop's other programs.
void OpenMenusWithF10(QMenuBar* bar);

// The command's keys: the platform's standard ones for what it does, and key in any
// case, so that the menu shows the same key everywhere.
void SetShortcut(QAction* item, QKeySequence::StandardKey standard, const QKeySequence& key);
