#pragma once
// Work that must not hold the learner's window (opening and checking the store, the due
// plan, the progress figures) goes through this interface: a thread of its own where the
// view has one, at once where it has none.

#include <functional>

class BackgroundRunner {
 public:
  virtual ~BackgroundRunner() = default;
  // Runs work away from the view, then done on the view's thread; one job at a time, in
  // the order given. work must not throw.
  virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
};

// For tests and a view without threads: work and done at once, before Run returns.
class InlineRunner final : public BackgroundRunner {
 public:
  void Run(std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
};
