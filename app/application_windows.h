#pragma once
// The program's composition: the lexicon, the trainer over it and the windows that show
// the trainer. The lexicon is owned here and lent to all of them; the quiz window gets
// the other windows from here, each built the first time it is needed.

#include <memory>
#include <optional>
#include <string>

#include "exercise/clock.h"
#include "exercise/uniform_random.h"
#include "lexicon/second_list.h"
#include "lexicon/verb_lexicon.h"
#include "ui/day_chart.h"
#include "ui/dialogs.h"
#include "ui/other_windows.h"

class BackgroundRunner;
class Trainer;
class TfVerbes;

class ApplicationWindows final : private OtherWindows {
 public:
  // Creates the quiz window and reads the lexicon, found from the working directory or
  // beside the program in programFolder (a failure to read it shows the error box, and
  // start-up goes on without a lexicon). The conjugation, help and review windows,
  // hidden at first, follow from the event loop once the quiz window has drawn its
  // first frame, or at once when a menu choice needs them before; so does the second
  // list beside the lexicon, unless "Méi Verben" wants it sooner. The learner's
  // progress is kept at storePath, by the clock's time, only once the learner ticks it;
  // a store already there is opened after the first frame, or at the learner's first
  // act if that comes sooner, on a thread of its own, and the learner's acts wait for
  // its settings.
  ApplicationWindows(Dialogs& dialogs, UniformRandom& random, const Clock& clock, const std::string& programFolder,
                     const std::string& storePath);
  ~ApplicationWindows() override;
  ApplicationWindows(const ApplicationWindows&) = delete;
  ApplicationWindows& operator=(const ApplicationWindows&) = delete;

  TfVerbes& fVerbes() const { return *fVerbes_; }
  // Null until they have been created.
  TfConj* fConj() const { return fConj_.get(); }
  TfHelp* fHelp() const { return fHelp_.get(); }
  TfMistakes* fMistakes() const { return fMistakes_.get(); }
  // Null until it is first asked for.
  TfProgress* fProgress() const { return fProgress_.get(); }
  // Null when the lexicon could not be read.
  const SecondList* secondList() const { return secondList_ ? &*secondList_ : nullptr; }

 private:
  TfConj& Conj() override;
  TfHelp& Help() override;
  TfMistakes& Mistakes() override;
  TfProgress& Progress() override;
  TfMistakes* MistakesIfBuilt() const override { return fMistakes_.get(); }
  TfProgress* ProgressIfBuilt() const override { return fProgress_.get(); }

  // Reads the lexicon at path and its side file, and lends the second list beside it to
  // the trainer. Throws when the lexicon cannot be read.
  void LoadLexicon(const std::string& path);
  // The conjugation, help and review windows, built together once.
  void CreateHiddenWindows();

  // Destroyed in reverse: the windows before the background, whose running job it
  // waits for, and that before the trainer its jobs use; the lexicons last.
  Dialogs& dialogs_;
  VerbLexicon lexicon_;
  std::optional<SecondList> secondList_;  // once the lexicon has been read
  DayChartLoader charts_;
  std::unique_ptr<Trainer> trainer_;
  std::unique_ptr<BackgroundRunner> background_;
  std::unique_ptr<TfVerbes> fVerbes_;
  std::unique_ptr<TfConj> fConj_;
  std::unique_ptr<TfHelp> fHelp_;
  std::unique_ptr<TfMistakes> fMistakes_;
  std::unique_ptr<TfProgress> fProgress_;
};
