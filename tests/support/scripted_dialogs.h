#pragma once
// Dialogs for tests: messages are recorded, input boxes answered from a script.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs.h"

class ScriptedDialogs final : public Dialogs {
 public:
  // Answers for the coming input boxes, in order; std::nullopt cancels one.
  void Answer(std::optional<std::string> typed) { answers_.push_back(std::move(typed)); }
  // Answers for the coming questions, in order: true for "Jo".
  void AnswerQuestion(bool yes) { confirmations_.push_back(yes); }

  // Every dialog shown since the last call, as "caption | text | icon",
  // "input: caption | prompt | default" or "question: caption | question".
  std::vector<std::string> TakeShown() { return std::exchange(shown_, {}); }

  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override {
    shown_.push_back(caption + " | " + text + (icon == MessageIcon::Error ? " | error" : " | information"));
  }

  std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) override {
    shown_.push_back("input: " + caption + " | " + prompt + " | " + defaultText);
    if (answers_.empty()) {
      shown_.push_back("unscripted input box");
      return defaultText;
    }
    std::optional<std::string> typed = std::move(answers_.front());
    answers_.pop_front();
    return typed ? *typed : defaultText;
  }

  bool Confirm(const std::string& caption, const std::string& question) override {
    shown_.push_back("question: " + caption + " | " + question);
    if (confirmations_.empty()) {
      shown_.push_back("unscripted question");
      return false;
    }
    const bool yes = confirmations_.front();
    confirmations_.pop_front();
    return yes;
  }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::deque<bool> confirmations_;
  std::vector<std::string> shown_;
};
