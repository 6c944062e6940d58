#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// Watches its parent window for the first paint event, then starts the timer and
// removes itself. Owned by the window, so that it goes with it.
class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The frame is flushed to the screen when this paint and those of the children
      // are done; the timer fires only back in the event loop, after that.
      QTimer::singleShot(0, watched, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) { new FirstPaintWatcher(window, std::move(work)); }
