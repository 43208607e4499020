/*
 * Formats the start-up facts into one line; a web view version or log directory that could not be
 * found is replaced by its error text, so a failed lookup never suppresses the line.
 */
#include "lib/startup_line.hpp"

#include <fmt/core.h>

namespace reelmark::shell {

std::string startup_line(const StartupFacts& facts) {
  const std::string web_view =
      facts.web_view_version ? *facts.web_view_version : "unknown (" + facts.web_view_version.error() + ")";
  const std::string log_dir =
      facts.log_dir ? facts.log_dir->string() : "unresolved (" + facts.log_dir.error() + ")";
  return fmt::format("reelmark desktop {} starting: os={} arch={} webview={} profile={} log_dir={}",
                     facts.version.to_string(), facts.os, facts.arch, web_view, "release", log_dir);
}

}  // namespace reelmark::shell
