#include "application_windows.h"

#include "app/after_first_paint.h"
#include "lexicon/lexicon_location.h"
#include "lexicon/verb_list.h"
#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const std::string& programFolder)
    : dialogs_(dialogs) {
  fVerbes_ = std::make_unique<TfVerbes>(dialogs, random);
  // A lexicon that cannot be read leaves the window without an exercise.
  RunGuarded(dialogs,
             [&] { fVerbes_->FormCreate(LoadVerbList(FindLexicon(programFolder, QUIRBEL_LEXICON_FROM_PROGRAM))); });
  // Nothing of the hidden windows shows in the first frame: it need not wait for them.
  fVerbes_->AttachWindowsOnDemand([this] { CreateHiddenWindows(); });
  AfterFirstPaint(*fVerbes_, [this] { RunGuarded(dialogs_, [this] { CreateHiddenWindows(); }); });
}

void ApplicationWindows::CreateHiddenWindows() {
  if (fConj_) return;
  fConj_ = std::make_unique<TfConj>();
  fHelp_ = std::make_unique<TfHelp>();
  fMistakes_ = std::make_unique<TfMistakes>();
  fVerbes_->AttachWindows(*fConj_, *fHelp_, *fMistakes_);
}

// The quiz window last: the others were handed to it.
ApplicationWindows::~ApplicationWindows() {
  fMistakes_.reset();
  fHelp_.reset();
  fConj_.reset();
  fVerbes_.reset();
}
