/*
 * Queues jobs under a mutex and runs them one at a time on a single thread, which sleeps while the
 * queue is empty.
 */
#include "platform/command_worker.hpp"

namespace reelmark::shell::platform {

CommandWorker::CommandWorker() : thread_([this](std::stop_token stop) { loop(stop); }) {}

CommandWorker::~CommandWorker() {
  thread_.request_stop();
  wake_.notify_all();
}

void CommandWorker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void CommandWorker::loop(std::stop_token stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs without the lock, so `post` never waits for a slow job.
    job();
  }
}

}  // namespace reelmark::shell::platform
