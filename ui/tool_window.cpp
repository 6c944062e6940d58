#include "tool_window.h"

#include <QWidget>

#include "ui/accessible_role.h"
#include "ui/focus_frame.h"
#include "ui/screen_scale.h"
#include "ui/window_placement.h"

void SetUpToolWindow(QWidget& window, const char* name, const QString& title, int left, int top, int width,
                     int height) {
  // Before anything that a screen reader hears of, which would fix its role.
  SetAccessibleRole(&window, QAccessible::Window);
  window.setObjectName(name);
  window.setWindowTitle(title);
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  // Closing the quiz window alone ends the program, also while this one is open.
  window.setAttribute(Qt::WA_QuitOnClose, false);
  window.setFixedSize(Scaled(width), Scaled(height));
  window.move(Scaled(left), Scaled(top));
  KeepOnScreenWhenShown(&window);
  ShowFocusFrame(&window);
}
