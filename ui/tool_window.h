#pragma once
// What the conjugation, help, review and progress windows share: a title bar without
// buttons, since each is closed with its own button; a fixed size at the place the
// layout gives it, kept on the screen; the focus shown from the start; a window to a
// screen reader, named by its title; and closing the quiz window alone ends the program.

class QString;
class QWidget;

// The geometry in pixels at 120 ppi.
void SetUpToolWindow(QWidget& window, const char* name, const QString& title, int left, int top, int width, int height);
