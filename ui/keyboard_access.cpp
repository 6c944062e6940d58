/*
 * Adds keyboard behaviour to widgets from outside, without subclassing them. Apart from
 * SetShortcut, the public functions create a helper object, an event filter, a focus watcher or a
 * shortcut, and make the widget it serves its parent. That is why nothing is returned or deleted
 * here: Qt deletes the helper together with the widget. A filter sees an event before the widget
 * does; true consumes it, false lets it go on.
 */
#include "keyboard_access.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "ui/accessible_role.h"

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
    // The keypad's Enter arrives with KeypadModifier, so that bit is masked out. Enter with Ctrl,
    // Shift or Alt still reaches the control.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // Repeats of a held key are consumed as well, only without acting; passed on, the control
    // would handle them itself.
    if (!key->isAutoRepeat()) act_();
    return true;
  }

 private:
  std::function<void()> act_;
};

// Remembers the control the bar took the keys from, and gives them back.
class KeysBack final : public QObject {
 public:
  explicit KeysBack(QMenuBar* bar) : QObject(bar), bar_(bar) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
      // The moment the bar gets the focus is the one to note who had it before. Focus that comes
      // from nowhere or from another window leaves the control noted earlier.
      if (now == bar_ && before && before != bar_ && before->window() == bar_->window()) control_ = before;
    });
    // Finds the menus that exist now, so the bar has to be filled before this object is made.
    for (QMenu* menu : bar->findChildren<QMenu*>())
      connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { GiveBack(); }); });
  }

 private:
  // From the event loop: by then another menu may have opened, or an item's dialog.
  void GiveBack() {
    // The window's own focusWidget is asked, not the application's: it still names the bar while
    // another window is active. If the focus has moved on, it is left there. The QPointer is null
    // once the control has been deleted.
    if (QApplication::activePopupWidget() || bar_->window()->focusWidget() != bar_ || !control_) return;
    control_->setFocus(Qt::MenuBarFocusReason);
  }

  QMenuBar* bar_;
  QPointer<QWidget> control_;
};

// Qt's own tooltip goes at the release of the key that brought the focus: this one
// stays while the control has the focus.
class ToolTipWithFocus final : public QObject {
 public:
  explicit ToolTipWithFocus(QWidget* control) : QObject(control), control_(control), tip_(new QLabel(control)) {
    // With this flag the label is a top-level window, hence the screen coordinates in Follow; the
    // control still owns it.
    tip_->setWindowFlags(Qt::ToolTip);
    // Read as the tooltip it stands in for, not as a window of its own.
    SetAccessibleRole(tip_, QAccessible::ToolTip);
    tip_->setObjectName(control->objectName() + QStringLiteral("ToolTip"));
    tip_->setTextFormat(Qt::PlainText);
    tip_->setForegroundRole(QPalette::ToolTipText);
    tip_->setBackgroundRole(QPalette::ToolTipBase);
    tip_->setAutoFillBackground(true);
    tip_->setMargin(3);
    control->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      // A tooltip that changes under the focus is shown at once, and one that becomes empty is
      // taken away; Follow decides which.
      case QEvent::ToolTipChange:
        Follow();
        break;
      case QEvent::FocusOut:
      // A top-level label is not hidden along with its parent, as an ordinary child would be.
      case QEvent::Hide:
        tip_->hide();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Follow() {
    if (!control_->hasFocus() || control_->toolTip().isEmpty()) {
      tip_->hide();
      return;
    }
    tip_->setText(control_->toolTip());
    tip_->adjustSize();
    // The point (0, height) lies just under the control's lower left corner.
    tip_->move(control_->mapToGlobal(QPoint(0, control_->height())));
    tip_->show();
    tip_->raise();
  }

  QWidget* control_;
  QLabel* tip_;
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
    // matches compares with the platform's own bindings for the two ends of a document, not with
    // fixed keys.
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
  // click() does nothing while the button is disabled, so Enter cannot get past that.
  OnEnter(button, [button] { button->click(); });
}

void ScrollWithKeys(QAbstractScrollArea* text) { new DocumentEndsFilter(text); }

void CloseWithEscape(QWidget* window) {
  new QShortcut(QKeySequence(Qt::Key_Escape), window, window, [window] { window->close(); });
}

void OpenMenusWithF10(QMenuBar* bar) {
  new QShortcut(QKeySequence(Qt::Key_F10), bar, bar, [bar] {
    // constFirst must not be called on an empty list.
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().constFirst());
  });
}

void GiveTheKeysBackAfterMenus(QMenuBar* bar) { new KeysBack(bar); }

void ShowToolTipWithFocus(QWidget* control) { new ToolTipWithFocus(control); }

void SetShortcut(QAction* item, QKeySequence::StandardKey standard, const QKeySequence& key) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  // Taken out before it is put in front, so that it is not listed twice; the menu shows the first
  // of the shortcuts. Bindings A, B with key B become B, A.
  keys.removeAll(key);
  keys.prepend(key);
  item->setShortcuts(keys);
}
