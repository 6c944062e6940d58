/*
 * Passes jobs through a queue guarded by mutex_ to one thread, which posts each done to the thread
 * of receiver_.
 */
#include "thread_runner.h"

#include <QMetaObject>

ThreadRunner::ThreadRunner() : thread_([this] { Serve(); }) {}

ThreadRunner::~ThreadRunner() {
  {
    // Without the lock the flag could change between Serve's test and its wait: the wake-up would
    // be lost and join would hang.
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void ThreadRunner::Run(std::function<void()> work, std::function<void()> done) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.emplace_back(std::move(work), std::move(done));
  }
  wake_.notify_one();
}

void ThreadRunner::Serve() {
  for (;;) {
    std::pair<std::function<void()>, std::function<void()>> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with the lock released, so that Run can queue more jobs meanwhile.
    job.first();
    QMetaObject::invokeMethod(&receiver_, std::move(job.second), Qt::QueuedConnection);
  }
}
