#pragma once
// The windows the quiz window opens, each built by their owner the first time it is
// needed; until then nothing of them is built.

class TfConj;
class TfHelp;
class TfMistakes;
class TfProgress;

class OtherWindows {
 public:
  virtual ~OtherWindows() = default;

  virtual TfConj& Conj() = 0;
  virtual TfHelp& Help() = 0;
  virtual TfMistakes& Mistakes() = 0;
  virtual TfProgress& Progress() = 0;
  // Null while not built: what only keeps them up to date builds nothing.
  virtual TfMistakes* MistakesIfBuilt() const = 0;
  virtual TfProgress* ProgressIfBuilt() const = 0;
};
