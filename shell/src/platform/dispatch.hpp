#pragma once
// The one way onto the main thread. The main thread is the thread that called
// `bind_main_thread` (the process entry does, before anything else); it owns every window, web
// view and menu. `dispatch` runs a job in place when called there and queues it onto the GLib
// default main context otherwise, where the event loop runs it in order of submission.

#include <functional>

namespace reelmark::shell::platform {

void bind_main_thread();
bool on_main_thread();

void dispatch(std::function<void()> job);

}  // namespace reelmark::shell::platform
