/*
 * Describes the system: a fixed name, the architecture from uname, and the version from WebKit's
 * runtime getters.
 */
#include "platform/runtime_info.hpp"

#include <sys/utsname.h>
#include <webkit2/webkit2.h>

#include <fmt/core.h>
#include <cerrno>
#include <cstring>

namespace reelmark::shell::platform {

std::string os_name() { return "linux"; }

std::string arch_name() {
  utsname name{};
  // A failed call still gives printable text, so the caller gets no separate error.
  if (uname(&name) != 0) return std::string("unknown (") + std::strerror(errno) + ")";
  return name.machine;
}

std::expected<std::string, std::string> web_view_version() {
  return fmt::format("{}.{}.{}", webkit_get_major_version(), webkit_get_minor_version(),
                     webkit_get_micro_version());
}

}  // namespace reelmark::shell::platform
