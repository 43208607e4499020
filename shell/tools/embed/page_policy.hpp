// The content-security policy that the page's build writes for its static host: the
// "Content-Security-Policy" header of the "/*" rule in the build output's "_headers" file (a path
// pattern line, then indented "Name: value" lines). The shell sends the same policy, so the page
// gets one policy wherever it is served.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::shell::embed {

// The policy of `headers_text`; an error names what is malformed or missing.
[[nodiscard]] std::expected<std::string, std::string> policy_of_header_rules(std::string_view headers_text);

// The policy of `folder`/_headers; nothing when the folder has no such file (a page without a
// static-host build step).
[[nodiscard]] std::expected<std::optional<std::string>, std::string> page_policy(
    const std::filesystem::path& folder);

}  // namespace reelmark::shell::embed
