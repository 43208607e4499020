/*
 * Stops exceptions at the edge of an event handler, keeps the first for `take_pending_panic` and
 * quits the running GTK loop.
 */
#include "platform/event_guard.hpp"

#include <gtk/gtk.h>

#include <mutex>
#include <utility>

namespace reelmark::shell::platform {
namespace {

std::mutex pending_mutex;
std::exception_ptr pending;

}  // namespace

void guard_event(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    {
      std::lock_guard lock(pending_mutex);
      if (!pending) pending = std::current_exception();
    }
    // `gtk_main_quit` requires a running loop.
    if (gtk_main_level() > 0) gtk_main_quit();
  }
}

std::exception_ptr take_pending_panic() {
  std::lock_guard lock(pending_mutex);
  // Taking it also clears it, making room for the next.
  return std::exchange(pending, nullptr);
}

}  // namespace reelmark::shell::platform
