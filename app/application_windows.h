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
  // box and start-up goes on), then the conjugation, help and review windows, hidden.
  ApplicationWindows(Dialogs& dialogs, UniformRandom& random);
  ~ApplicationWindows();
  ApplicationWindows(const ApplicationWindows&) = delete;
  ApplicationWindows& operator=(const ApplicationWindows&) = delete;

 private:
  std::unique_ptr<TfVerbes> quiz_;
  std::unique_ptr<TfConj> conj_;
  std::unique_ptr<TfHelp> help_;
  std::unique_ptr<TfMistakes> mistakes_;
};
