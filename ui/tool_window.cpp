#include "tool_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "ui/accessible_role.h"
#include "ui/focus_frame.h"
#include "ui/screen_scale.h"
#include "ui/window_placement.h"

namespace {

// Closed while it has the keys, with its button or Esc, the window gives them back to
// the one it was opened from, to the control that had them there: without a window
// manager, or with one that picks another window, they would go nowhere.
class KeysBackOnClose final : public QObject {
 public:
  explicit KeysBackOnClose(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (QWidget* active = QApplication::activeWindow(); active && active != &window_) openedFrom_ = active;
        break;
      case QEvent::Close:
        closedWithTheKeys_ = window_.isActiveWindow();
        break;
      case QEvent::Hide:
        if (std::exchange(closedWithTheKeys_, false) && openedFrom_ && openedFrom_->isVisible())
          openedFrom_->activateWindow();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget& window_;
  QPointer<QWidget> openedFrom_;
  bool closedWithTheKeys_ = false;
};

}  // namespace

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
  new KeysBackOnClose(window);
}
