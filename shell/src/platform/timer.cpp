/*
 * Runs one job after a delay through a GLib timeout; source_ is nonzero only while one is pending.
 */
#include "platform/timer.hpp"

#include <utility>

#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> job) {
  cancel();
  job_ = std::move(job);
  source_ = g_timeout_add(static_cast<guint>(delay.count()), fire, this);
}

void Timer::cancel() {
  if (source_ != 0) g_source_remove(std::exchange(source_, 0));
}

gboolean Timer::fire(gpointer self) {
  auto* timer = static_cast<Timer*>(self);
  // Cleared first: GLib drops this source on return, so cancel() must not remove its id again.
  timer->source_ = 0;
  guard_event([timer] {
    const auto job = std::move(timer->job_);  // the job may start the timer again
    job();
  });
  return G_SOURCE_REMOVE;
}

}  // namespace reelmark::shell::platform
