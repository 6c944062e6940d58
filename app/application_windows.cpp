#include "application_windows.h"

#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random) {
  quiz_ = std::make_unique<TfVerbes>(dialogs, random);
  fVerbes = quiz_.get();
  RunGuarded(dialogs, [this] { quiz_->FormCreate(); });
  conj_ = std::make_unique<TfConj>();
  fConj = conj_.get();
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
  quiz_->AttachWindows(*conj_, *help_);
  mistakes_ = std::make_unique<TfMistakes>();
  fMistakes = mistakes_.get();
  quiz_->AttachMistakesWindow(*mistakes_);
}

ApplicationWindows::~ApplicationWindows() {
  fMistakes = nullptr;
  mistakes_.reset();
  fHelp = nullptr;
  help_.reset();
  fConj = nullptr;
  conj_.reset();
  fVerbes = nullptr;
  quiz_.reset();
}
