#pragma once
// The modal dialogs of the program. Windows reach them only through this interface,
// so that tests answer them from a script instead of blocking on them.

#include <string>

enum class MessageIcon { Error, Information };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message box with one OK button; returns when it has been closed.
  virtual void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) = 0;

  // An input box; returns the typed text, or defaultText when cancelled.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& defaultText) = 0;

  // A question with the buttons "Jo" and "Neen"; true for "Jo". Closed any other way,
  // or with Esc, it is "Neen": nothing is done that was not asked for.
  virtual bool Confirm(const std::string& caption, const std::string& question) = 0;
};
