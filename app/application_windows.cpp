#include "application_windows.h"

#include "app/handler_guard.h"
#include "app/help.h"
#include "app/verbes2.h"
#include "lookup/conj2.h"

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, SeededRandom& random) {
  quiz_ = std::make_unique<TfVerbes>(dialogs, random);
  fVerbes = quiz_.get();
  RunGuarded(dialogs, [] { fVerbes->FormCreate(); });
  conj_ = std::make_unique<TfConj>();
  fConj = conj_.get();
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
}

ApplicationWindows::~ApplicationWindows() {
  fHelp = nullptr;
  help_.reset();
  fConj = nullptr;
  conj_.reset();
  fVerbes = nullptr;
  quiz_.reset();
}
