#include "application_windows.h"

#include "app/after_first_paint.h"
#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random) : dialogs_(dialogs) {
  quiz_ = std::make_unique<TfVerbes>(dialogs, random);
  fVerbes = quiz_.get();
  RunGuarded(dialogs, [this] { quiz_->FormCreate(); });
  // Nothing of the hidden windows shows in the first frame: it need not wait for them.
  quiz_->AttachWindowsOnDemand([this] { CreateHiddenWindows(); });
  AfterFirstPaint(*quiz_, [this] { RunGuarded(dialogs_, [this] { CreateHiddenWindows(); }); });
}

void ApplicationWindows::CreateHiddenWindows() {
  if (conj_) return;
  conj_ = std::make_unique<TfConj>();
  fConj = conj_.get();
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
  mistakes_ = std::make_unique<TfMistakes>();
  fMistakes = mistakes_.get();
  quiz_->AttachWindows(*conj_, *help_, *mistakes_);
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
