#include "application_windows.h"

#include <QGuiApplication>

#include "app/after_first_paint.h"
#include "app/thread_runner.h"
#include "lexicon/lexicon_location.h"
#include "lexicon/verb_lexicon.h"
#include "trainer/trainer.h"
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

const VerbLexicon kNoVerbs;

}  // namespace

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const Clock& clock,
                                       const std::string& programFolder, const std::string& storePath)
    : dialogs_(dialogs) {
  background_ = std::make_unique<ThreadRunner>();
  trainer_ = std::make_unique<Trainer>(lexicon_, random, clock, storePath, *background_);
  fVerbes_ = std::make_unique<TfVerbes>(dialogs, *trainer_, static_cast<OtherWindows&>(*this));
  // A lexicon that cannot be read leaves the window without an exercise.
  RunGuarded(dialogs, [&] {
    LoadLexicon(FindLexicon(programFolder, QUIRBEL_LEXICON_FROM_PROGRAM));
    fVerbes_->FormCreate();
  });
  // Nothing of the hidden windows shows in the first frame, nor of the second list,
  // which is told of only once "Méi Verben" is ticked: it need not wait for them.
  AfterFirstPaint(*fVerbes_, [this] {
    RunGuarded(dialogs_, [this] {
      CreateHiddenWindows();
      if (secondList_) secondList_->Load();
    });
  });
  // Without a store nothing is read or written. With one, the first frame shows nothing
  // its settings change (the check marks are in closed menus, the first exercise not
  // begun), and the acts that come before them wait for them. Watched last, it sees the
  // first paint first: the store is opening while the hidden windows are built.
  if (trainer_->ResumeDue())
    AfterFirstPaintOrBeforeInput(*fVerbes_, [this] { RunGuarded(dialogs_, [this] { fVerbes_->ResumeProgress(); }); });
}

ApplicationWindows::~ApplicationWindows() = default;

void ApplicationWindows::LoadLexicon(const std::string& path) {
  lexicon_ = LoadVerbLexicon(path, [this](const std::string& text) { ShowError(dialogs_, text); });
  secondList_.emplace(lexicon_, path);
  trainer_->UseSecondList(*secondList_);
}

void ApplicationWindows::CreateHiddenWindows() {
  if (fConj_) return;
  fConj_ = std::make_unique<TfConj>();
  fHelp_ = std::make_unique<TfHelp>();
  fMistakes_ = std::make_unique<TfMistakes>();
  fMistakes_->ShowRecord(trainer_->Record());
}

TfConj& ApplicationWindows::Conj() {
  CreateHiddenWindows();
  return *fConj_;
}

TfHelp& ApplicationWindows::Help() {
  CreateHiddenWindows();
  return *fHelp_;
}

TfMistakes& ApplicationWindows::Mistakes() {
  CreateHiddenWindows();
  return *fMistakes_;
}

TfProgress& ApplicationWindows::Progress() {
  if (!fProgress_)
    fProgress_ = std::make_unique<TfProgress>(lexicon_, secondList_ ? secondList_->Second() : kNoVerbs, charts_);
  return *fProgress_;
}
