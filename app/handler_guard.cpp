/*
 * Runs a handler and shows the text of a std::exception it throws in an error box; anything else
 * thrown passes through.
 */
#include "handler_guard.h"

#include <exception>

void RunGuarded(Dialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.ShowMessage("Quirbel2", error.what(), MessageIcon::Error);
  }
}
