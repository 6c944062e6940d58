#pragma once
// The program's windows, created in their start-up order and destroyed in reverse.
// Each window is handed the others it uses; while they exist, fVerbes, fConj, fHelp
// and fMistakes point to them as well.

#include <memory>

#include "exercise/uniform_random.h"
#include "ui/dialogs.h"

class TfVerbes;
class TfConj;
class TfHelp;
class TfMistakes;

class ApplicationWindows {
 public:
  // Creates the quiz window and runs its creation handler (a failure shows the error
  // box and start-up goes on). The conjugation, help and review windows, hidden at first,
  // follow from the event loop once the quiz window has drawn its first frame, or at
  // once when a menu choice needs them before.
  ApplicationWindows(Dialogs& dialogs, UniformRandom& random);
  ~ApplicationWindows();
  ApplicationWindows(const ApplicationWindows&) = delete;
  ApplicationWindows& operator=(const ApplicationWindows&) = delete;

 private:
  // Creates the hidden windows and hands them to the quiz window; once only.
  void CreateHiddenWindows();

  Dialogs& dialogs_;
  std::unique_ptr<TfVerbes> quiz_;
  std::unique_ptr<TfConj> conj_;
  std::unique_ptr<TfHelp> help_;
  std::unique_ptr<TfMistakes> mistakes_;
};
