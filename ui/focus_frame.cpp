#include "focus_frame.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

namespace {

// The style gives the ring around the control, as a mask; it is filled in one colour.
class HighlightFrame final : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
  }
};

class FocusFollower final : public QObject {
 public:
  explicit FocusFollower(QWidget* window) : QObject(window), window_(window), frame_(new HighlightFrame(window)) {
    frame_->hide();  // until there is a control to frame
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    Follow(QApplication::focusWidget());
  }

 private:
  // Focus in another window, or none, leaves the frame where the focus comes back to;
  // so does the menu bar, which shows its own highlight while it has the keys.
  void Follow(QWidget* focused) {
    if (!frame_ || !focused || focused == window_ || focused->window() != window_) return;
    if (!qobject_cast<QMenuBar*>(focused)) frame_->setWidget(focused);
  }

  QWidget* window_;
  QPointer<QFocusFrame> frame_;  // the window's child, also while the window goes
};

}  // namespace

void ShowFocusFrame(QWidget* window) { new FocusFollower(window); }
