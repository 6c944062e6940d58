#include "application_windows.h"

#include "app/after_first_paint.h"
#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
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
  if (hiddenWindowsCreated_) return;
  conj_ = std::make_unique<TfConj>();
  fConj = conj_.get();
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
  quiz_->AttachWindows(*conj_, *help_);
  hiddenWindowsCreated_ = true;
}

ApplicationWindows::~ApplicationWindows() {
  fHelp = nullptr;
  help_.reset();
  fConj = nullptr;
  conj_.reset();
  fVerbes = nullptr;
  quiz_.reset();
}
