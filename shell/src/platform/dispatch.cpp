#include "platform/dispatch.hpp"

#include <glib.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {
namespace {

std::atomic<std::thread::id> main_thread_id{};

gboolean run_queued(gpointer data) {
  guard_event([data] { (*static_cast<std::function<void()>*>(data))(); });
  return G_SOURCE_REMOVE;
}

void free_queued(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void bind_main_thread() { main_thread_id = std::this_thread::get_id(); }

bool on_main_thread() { return main_thread_id.load() == std::this_thread::get_id(); }

void dispatch(std::function<void()> job) {
  if (on_main_thread()) {
    job();
    return;
  }
  // g_idle_add_full is thread-safe and keeps submission order at equal priority; GLib owns the
  // heap copy until the source is destroyed.
  auto owned = std::make_unique<std::function<void()>>(std::move(job));
  g_idle_add_full(G_PRIORITY_DEFAULT, run_queued, owned.release(), free_queued);
}

}  // namespace reelmark::shell::platform
