#pragma once
// One background thread for command handlers that block (file and network work), so the main
// loop keeps running. Jobs run in order of submission; the destructor finishes the queued jobs'
// current one, drops the rest and joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace reelmark::shell::platform {

class CommandWorker {
 public:
  CommandWorker();
  CommandWorker(const CommandWorker&) = delete;
  CommandWorker& operator=(const CommandWorker&) = delete;
  ~CommandWorker();

  void post(std::function<void()> job);

 private:
  void loop(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;  // last: started after, stopped before the queue
};

}  // namespace reelmark::shell::platform
