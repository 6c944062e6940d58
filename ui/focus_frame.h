#pragma once
// The styles show where the focus is only once the learner has pressed Tab, and a
// focused button only faintly. Every window of ours shows it from the start, with a
// frame in the desktop's highlight colour around the focused control.

class QWidget;

// From now on the control of the window that has, or last had, the focus wears the frame.
void ShowFocusFrame(QWidget* window);
