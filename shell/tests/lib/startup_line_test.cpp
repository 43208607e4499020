/*
 * Checks the complete text of the startup line for two sets of facts: one where the web view
 * version and log directory are known, and one where both are missing and the reason stands in
 * brackets.
 */
#include "lib/startup_line.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::shell {
namespace {

TEST(StartupLine, ShowsEveryFactOrWhyItIsMissing) {
  using Version = std::expected<std::string, std::string>;
  using Dir = std::expected<std::filesystem::path, std::string>;
  struct Case {
    Version web_view;
    Dir log_dir;
    std::string_view line;
  };
  for (const auto& c : std::initializer_list<Case>{
           {Version("2.50.6"), Dir("/home/u/.local/state/app.desktop/logs"),
            "reelmark desktop 0.2.7 starting: os=linux arch=x86_64 webview=2.50.6 profile=release "
            "log_dir=/home/u/.local/state/app.desktop/logs"},
           {std::unexpected("no runtime"), std::unexpected("HOME is not set"),
            "reelmark desktop 0.2.7 starting: os=linux arch=x86_64 webview=unknown (no runtime) "
            "profile=release log_dir=unresolved (HOME is not set)"},
       }) {
    // The system, architecture and lookup results are passed in, so the expected text does not
    // depend on the machine running the test.
    const StartupFacts facts{context::SemVer::parse("0.2.7").value(), "linux", "x86_64", c.web_view,
                             c.log_dir};
    EXPECT_EQ(startup_line(facts), c.line);
  }
}

}  // namespace
}  // namespace reelmark::shell
