#include "keyboard_access.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <utility>

namespace {

class EnterFilter final : public QObject {
 public:
  EnterFilter(QWidget* control, std::function<void()> act) : QObject(control), act_(std::move(act)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!key->isAutoRepeat()) act_();
    return true;
  }

 private:
  std::function<void()> act_;
};

// The text's own keys scroll it already, all but Ctrl+Home and Ctrl+End.
class DocumentEndsFilter final : public QObject {
 public:
  explicit DocumentEndsFilter(QAbstractScrollArea* text) : QObject(text), text_(text) {
    text->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool start = key->matches(QKeySequence::MoveToStartOfDocument);
    if (!start && !key->matches(QKeySequence::MoveToEndOfDocument)) return false;
    text_->verticalScrollBar()->triggerAction(start ? QAbstractSlider::SliderToMinimum
                                                    : QAbstractSlider::SliderToMaximum);
    return true;
  }

 private:
  QAbstractScrollArea* text_;
};

}  // namespace

void OnEnter(QWidget* control, std::function<void()> act) { new EnterFilter(control, std::move(act)); }

void PressWithEnter(QPushButton* button) {
  OnEnter(button, [button] { button->click(); });
}

void ScrollWithKeys(QAbstractScrollArea* text) { new DocumentEndsFilter(text); }

void CloseWithEscape(QWidget* window) {
  new QShortcut(QKeySequence(Qt::Key_Escape), window, window, [window] { window->close(); });
}

void OpenMenusWithF10(QMenuBar* bar) {
  new QShortcut(QKeySequence(Qt::Key_F10), bar, bar, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().constFirst());
  });
}

void SetShortcut(QAction* item, QKeySequence::StandardKey standard, const QKeySequence& key) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  keys.removeAll(key);
  keys.prepend(key);
  item->setShortcuts(keys);
}
