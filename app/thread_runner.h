#pragma once
// The desktop's background: one thread of its own runs the jobs in order, and each
// job's done runs back on the window's thread, from its event loop.

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "trainer/background_runner.h"

class ThreadRunner final : public BackgroundRunner {
 public:
  ThreadRunner();
  // Waits for the job that runs; what is left undone is dropped.
  ~ThreadRunner() override;
  ThreadRunner(const ThreadRunner&) = delete;
  ThreadRunner& operator=(const ThreadRunner&) = delete;

  void Run(std::function<void()> work, std::function<void()> done) override;

 private:
  void Serve();

  QObject receiver_;  // of the window's thread: a done it has not yet run goes with it
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is there
};
