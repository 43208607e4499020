#pragma once
// Facts about the machine and the web-view runtime for the start-up log line.

#include <expected>
#include <string>

namespace reelmark::shell::platform {

[[nodiscard]] std::string os_name();
// The machine's processor architecture as the kernel reports it, e.g. "x86_64" or "aarch64".
[[nodiscard]] std::string arch_name();
// The WebKitGTK version the process runs with (not the one it was built against).
[[nodiscard]] std::expected<std::string, std::string> web_view_version();

}  // namespace reelmark::shell::platform
