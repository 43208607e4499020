#pragma once
// Every C callback of the platform layer runs its C++ body through `guard_event`: a panic (or any
// other exception) must not cross GLib's C frames. The first one is kept, the event loop is asked
// to stop, and App::run raises it again after the loop has returned.

#include <exception>
#include <functional>

namespace reelmark::shell::platform {

void guard_event(const std::function<void()>& body);

// The exception kept by guard_event, if any; taking it clears it.
std::exception_ptr take_pending_panic();

}  // namespace reelmark::shell::platform
