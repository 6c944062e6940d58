#pragma once
// The dialogs as Qt shows them, modal over the whole application.

#include "ui/dialogs.h"

class QtDialogs final : public Dialogs {
 public:
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
  std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override;
  bool Confirm(const std::string& caption, const std::string& question) override;
};
