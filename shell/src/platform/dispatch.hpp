#pragma once
// The one way onto the main thread. The main thread is the thread that called
// `bind_main_thread` (the process entry does, before anything else); it owns every window, web
// view and menu. `dispatch` runs a job in place when called there and queues it onto the GLib
// default main context otherwise, where the event loop runs it in order of submission.

#include <functional>
#include <memory>
#include <utility>

namespace reelmark::shell::platform {

void bind_main_thread();
bool on_main_thread();

void dispatch(std::function<void()> job);

// A shared object that is destroyed on the main thread, whichever thread drops the last owner:
// for objects of the web view's (script values, message replies) that a worker may hold last.
template <class T, class... Args>
std::shared_ptr<T> make_main_thread_shared(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...),
                            [](T* object) { dispatch([object] { delete object; }); });
}

}  // namespace reelmark::shell::platform
