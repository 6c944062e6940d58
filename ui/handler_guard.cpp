/*
 * Runs a handler and shows the text of a std::exception it throws as an error message under the
 * application's display name.
 */
#include "handler_guard.h"

#include <QGuiApplication>
#include <exception>

void RunGuarded(Dialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.ShowMessage(QGuiApplication::applicationDisplayName().toStdString(), error.what(), MessageIcon::Error);
  }
}
