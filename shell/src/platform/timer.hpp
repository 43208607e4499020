#pragma once
// A one-shot timer on the main loop. Starting it again restarts the delay; releasing it cancels
// what is pending. Main thread only.

#include <chrono>
#include <functional>

#include <glib.h>

namespace reelmark::shell::platform {

class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  void start(std::chrono::milliseconds delay, std::function<void()> job);
  void cancel();

 private:
  static gboolean fire(gpointer self);

  guint source_ = 0;
  std::function<void()> job_;
};

}  // namespace reelmark::shell::platform
