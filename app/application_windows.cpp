#include "application_windows.h"

#include <QGuiApplication>

#include "app/after_first_paint.h"
#include "lexicon/lexicon_location.h"
#include "lexicon/verb_lexicon.h"
#include "progress/learner_progress.h"
#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/progress_window.h"
#include "ui/verbes2.h"

namespace {

void ShowError(Dialogs& dialogs, const std::string& text) {
  dialogs.ShowMessage(QGuiApplication::applicationDisplayName().toStdString(), text, MessageIcon::Error);
}

}  // namespace

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const Clock& clock,
                                       const std::string& programFolder, const std::string& storePath)
    : dialogs_(dialogs), progress_(std::make_unique<LearnerProgress>(storePath, clock)) {
  fVerbes_ = std::make_unique<TfVerbes>(dialogs, random, *progress_);
  // A lexicon that cannot be read leaves the window without an exercise.
  RunGuarded(dialogs, [&] { LoadLexicon(FindLexicon(programFolder, QUIRBEL_LEXICON_FROM_PROGRAM)); });
  // Nothing of the hidden windows shows in the first frame: it need not wait for them.
  fVerbes_->AttachWindowsOnDemand([this] { CreateHiddenWindows(); });
  fVerbes_->AttachProgressWindow([this]() -> TfProgress& {
    if (!fProgress_) fProgress_ = std::make_unique<TfProgress>();
    return *fProgress_;
  });
  AfterFirstPaint(*fVerbes_, [this] { RunGuarded(dialogs_, [this] { CreateHiddenWindows(); }); });
  // Without a store nothing is read or written. With one, the first frame shows nothing
  // its settings change (the check marks are in closed menus, the first exercise not
  // begun), and they apply before the learner can act. Watched last, it sees the first
  // paint first: its timer fires before that of the hidden windows.
  if (progress_->HasStore())
    AfterFirstPaintOrBeforeInput(*fVerbes_, [this] { RunGuarded(dialogs_, [this] { fVerbes_->ResumeProgress(); }); });
}

void ApplicationWindows::LoadLexicon(const std::string& path) {
  VerbLexicon lexicon = LoadVerbLexicon(path, [this](const std::string& text) { ShowError(dialogs_, text); });
  fVerbes_->FormCreate(std::move(lexicon.Verbs), std::move(lexicon.Extras));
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
  fProgress_.reset();
  fMistakes_.reset();
  fHelp_.reset();
  fConj_.reset();
  fVerbes_.reset();
  progress_.reset();
}
