#include "after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// Watches its parent window for the first paint event, then starts the timer; with
// beforeInput, also the whole application for the first input, which runs the work at
// once. Owned by the window, so that it goes with it.
class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget& window, std::function<void()> work, bool beforeInput)
      : QObject(&window), window_(window), work_(std::move(work)), beforeInput_(beforeInput) {
    window.installEventFilter(this);
    if (beforeInput_) QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (beforeInput_ && IsInput(event->type())) {
      Run();
    } else if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      window_.removeEventFilter(this);
      // The frame is flushed to the screen when this paint and those of the children
      // are done; the timer fires only back in the event loop, after that.
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  void Run() {
    if (done_) return;
    done_ = true;
    window_.removeEventFilter(this);
    if (beforeInput_) QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
    std::exchange(work_, {})();
  }

  QWidget& window_;
  std::function<void()> work_;
  bool beforeInput_;
  bool painted_ = false;
  bool done_ = false;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) {
  new FirstPaintWatcher(window, std::move(work), false);
}

void AfterFirstPaintOrBeforeInput(QWidget& window, std::function<void()> work) {
  new FirstPaintWatcher(window, std::move(work), true);
}
