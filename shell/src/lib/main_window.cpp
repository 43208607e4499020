/*
 * Derives the main window's record from the first configured one, replacing its URL with the
 * localhost origin and switching its decorations off.
 */
#include "lib/main_window.hpp"

#include <fmt/core.h>

#include "platform/panic.hpp"

namespace reelmark::shell {

context::WindowRecord main_window_record(const context::ShellConfig& config) {
  // Calling front() on an empty list would be undefined behaviour, so this check has to come
  // before the copy below.
  if (config.app.window_records.empty()) {
    platform::panic(
        "the main window's configuration is missing: the window list of shell/config/app.json "
        "is empty");
  }
  auto origin = context::Url::parse(fmt::format("http://{}:{}", localhost_host, localhost_port));
  if (!origin) platform::panic("localhost origin must parse as a URL");
  context::WindowRecord record = config.app.window_records.front();
  record.url = context::ExternalUrl{std::move(*origin)};
  record.decorations = false;
  return record;
}

}  // namespace reelmark::shell
