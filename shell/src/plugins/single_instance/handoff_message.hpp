// The one message a later launch sends to the running instance: its command line (the program's
// path first) and its working directory. On the wire: a 4-byte big-endian body length, then the
// body, a JSON object {"command_line": [text...], "working_directory": text}. The running instance
// answers a message it took with the one byte `kAcknowledgement`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::shell::plugins::single_instance {

struct Handoff {
  std::vector<std::string> command_line;
  std::string working_directory;

  bool operator==(const Handoff&) const = default;
};

inline constexpr std::size_t kHeaderBytes = 4;
// Far above any command line that carries a link, far below what would strain the instance.
inline constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
inline constexpr char kAcknowledgement = '\x06';

// Header and body; a message whose body would exceed kMaxBodyBytes is an error.
[[nodiscard]] std::expected<std::string, std::string> encode_handoff(const Handoff& handoff);

// The body length a header announces; an empty or oversized body is an error.
[[nodiscard]] std::expected<std::size_t, std::string> body_length(std::string_view header);

[[nodiscard]] std::expected<Handoff, std::string> decode_handoff_body(std::string_view body);

}  // namespace reelmark::shell::plugins::single_instance
