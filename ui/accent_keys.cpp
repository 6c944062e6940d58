/*
 * Registers each accent shortcut on the edit's current window, so the edit must already be placed
 * there.
 */
#include "accent_keys.h"

#include <QLineEdit>
#include <QShortcut>

void TypeAccentsWithCtrlDigits(QLineEdit* edit) {
  for (const AccentKey& key : kAccentKeys) {
    const QString letter = QString::fromUtf8(key.Letter);
    new QShortcut(QKeySequence(Qt::CTRL | key.Digit), edit->window(), edit, [edit, letter] { edit->insert(letter); });
  }
}
