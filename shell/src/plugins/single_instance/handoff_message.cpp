/*
 * Turns a hand-off into the bytes sent between two launches and back again. encode_handoff builds
 * the header and body as one string; on the way in, body_length checks the header and says how
 * many bytes decode_handoff_body is then due. The functions share no state and do no I/O, and
 * malformed input is reported as text in the returned error.
 */
#include "plugins/single_instance/handoff_message.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace reelmark::shell::plugins::single_instance {

std::expected<std::string, std::string> encode_handoff(const Handoff& handoff) {
  const nlohmann::json body = {{"command_line", handoff.command_line},
                               {"working_directory", handoff.working_directory}};
  // Texts that are not UTF-8 (file names) keep their place with replacement characters.
  const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The limit applies to the encoded text, where quotes, escapes and replacement characters count
  // too, so it can be longer than the arguments themselves.
  if (text.size() > kMaxBodyBytes) {
    return std::unexpected(fmt::format("the command line is too long to hand over ({} bytes, at most {})",
                                       text.size(), kMaxBodyBytes));
  }
  // The check above keeps the size within 32 bits, so the cast loses nothing. The highest byte
  // goes first: a body of 300 bytes gives 00 00 01 2C.
  const auto size = static_cast<std::uint32_t>(text.size());
  std::string message{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                      static_cast<char>(size >> 8), static_cast<char>(size)};
  return message + text;
}

std::expected<std::size_t, std::string> body_length(std::string_view header) {
  if (header.size() != kHeaderBytes) {
    return std::unexpected(fmt::format("the header has {} bytes, not {}", header.size(), kHeaderBytes));
  }
  std::size_t size = 0;
  // Without the unsigned cast, a byte from 0x80 up would widen as a negative number where char is
  // signed and fill the higher bits. 00 00 01 2C gives 1 * 256 + 44 = 300.
  for (const char byte : header) size = (size << 8) | static_cast<unsigned char>(byte);
  if (size == 0) return std::unexpected(std::string("the message is empty"));
  if (size > kMaxBodyBytes) {
    return std::unexpected(
        fmt::format("the message announces {} bytes, at most {} are taken", size, kMaxBodyBytes));
  }
  return size;
}

std::expected<Handoff, std::string> decode_handoff_body(std::string_view body) {
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) return std::unexpected(std::string("the message is not JSON"));
  if (!json.is_object()) return std::unexpected(std::string("the message is not a JSON object"));
  Handoff handoff;
  const auto line = json.find("command_line");
  // An empty list is refused, so a decoded command line has at least the element 0 that its
  // readers count on.
  if (line == json.end() || !line->is_array() || line->empty()) {
    return std::unexpected(std::string("`command_line` must be a list beginning with the program's path"));
  }
  for (const auto& argument : *line) {
    if (!argument.is_string())
      return std::unexpected(std::string("`command_line` holds a value that is not text"));
    handoff.command_line.push_back(argument.get<std::string>());
  }
  const auto directory = json.find("working_directory");
  if (directory == json.end() || !directory->is_string()) {
    return std::unexpected(std::string("`working_directory` must be text"));
  }
  handoff.working_directory = directory->get<std::string>();
  return handoff;
}

}  // namespace reelmark::shell::plugins::single_instance
