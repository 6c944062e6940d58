#include "application_windows.h"

#include <QGuiApplication>
#include <stdexcept>

#include "app/after_first_paint.h"
#include "lexicon/lexicon_location.h"
#include "lexicon/text_check.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"
#include "ui/conj2.h"
#include "ui/handler_guard.h"
#include "ui/help.h"
#include "ui/mistakes.h"
#include "ui/verbes2.h"

namespace {

void ShowError(Dialogs& dialogs, const std::string& text) {
  dialogs.ShowMessage(QGuiApplication::applicationDisplayName().toStdString(), text, MessageIcon::Error);
}

}  // namespace

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const std::string& programFolder)
    : dialogs_(dialogs) {
  fVerbes_ = std::make_unique<TfVerbes>(dialogs, random);
  // A lexicon that cannot be read leaves the window without an exercise.
  RunGuarded(dialogs, [&] { LoadLexicon(FindLexicon(programFolder, QUIRBEL_LEXICON_FROM_PROGRAM)); });
  // Nothing of the hidden windows shows in the first frame: it need not wait for them.
  fVerbes_->AttachWindowsOnDemand([this] { CreateHiddenWindows(); });
  AfterFirstPaint(*fVerbes_, [this] { RunGuarded(dialogs_, [this] { CreateHiddenWindows(); }); });
}

void ApplicationWindows::LoadLexicon(const std::string& path) {
  const std::string bytes = ReadLexiconFile(path);
  // Read all the same, as its bytes are; the learner is told why its accents look wrong.
  if (const std::optional<TextPosition> invalid = FirstInvalidUtf8(bytes))
    ShowError(dialogs_, NotUtf8Message("verbes.txt", *invalid));
  VerbExtras extras;
  try {
    extras = LoadVerbExtras(VerbExtrasPathBeside(path));
  } catch (const std::runtime_error& error) {
    // The drill goes on without second forms and English glosses.
    ShowError(dialogs_, std::string(kVerbExtrasFileName) + ": " + error.what());
  }
  fVerbes_->FormCreate(ParseVerbList(bytes), std::move(extras));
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
