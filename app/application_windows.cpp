#include "application_windows.h"

#include "app/handler_guard.h"
#include "app/help.h"
#include "app/verbes2.h"

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, SeededRandom& random) {
  quiz_ = std::make_unique<TfVerbes>(dialogs, random);
  fVerbes = quiz_.get();
  RunGuarded(dialogs, [] { fVerbes->FormCreate(); });
  help_ = std::make_unique<TfHelp>();
  fHelp = help_.get();
}

ApplicationWindows::~ApplicationWindows() {
  fHelp = nullptr;
  help_.reset();
  fVerbes = nullptr;
  quiz_.reset();
}
