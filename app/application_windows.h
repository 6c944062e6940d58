#pragma once
// The program's windows, created in their start-up order and destroyed in reverse.
// Each window is handed the others it uses; nothing else reaches them.

#include <memory>
#include <string>

#include "exercise/clock.h"
#include "exercise/uniform_random.h"
#include "ui/dialogs.h"

class LearnerProgress;
class TfVerbes;
class TfConj;
class TfHelp;
class TfMistakes;
class TfProgress;

class ApplicationWindows {
 public:
  // Creates the quiz window and hands it the lexicon, found from the working directory
  // or beside the program in programFolder (a failure to read it shows the error box,
  // and start-up goes on without a lexicon). The conjugation, help and review windows,
  // hidden at first, follow from the event loop once the quiz window has drawn its
  // first frame, or at once when a menu choice needs them before. The learner's
  // progress is kept at storePath, by the clock's time, only once the learner ticks it;
  // a store already there is opened after the first frame, or at the learner's first
  // act if that comes sooner, so that its settings are there before anything is asked.
  ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const Clock& clock, const std::string& programFolder,
                     const std::string& storePath);
  ~ApplicationWindows();
  ApplicationWindows(const ApplicationWindows&) = delete;
  ApplicationWindows& operator=(const ApplicationWindows&) = delete;

  TfVerbes& fVerbes() const { return *fVerbes_; }
  // Null until they have been created.
  TfConj* fConj() const { return fConj_.get(); }
  TfHelp* fHelp() const { return fHelp_.get(); }
  TfMistakes* fMistakes() const { return fMistakes_.get(); }
  // Null until it is first asked for.
  TfProgress* fProgress() const { return fProgress_.get(); }

 private:
  // Reads the lexicon at path and its side file, and hands both to the quiz window.
  // Throws when the lexicon cannot be read.
  void LoadLexicon(const std::string& path);
  // Creates the hidden windows and hands them to the quiz window; once only.
  void CreateHiddenWindows();

  Dialogs& dialogs_;
  std::unique_ptr<LearnerProgress> progress_;
  std::unique_ptr<TfVerbes> fVerbes_;
  std::unique_ptr<TfConj> fConj_;
  std::unique_ptr<TfHelp> fHelp_;
  std::unique_ptr<TfMistakes> fMistakes_;
  std::unique_ptr<TfProgress> fProgress_;
};
