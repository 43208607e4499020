// The window-state file reader. Input: the file's bytes. A file that reads is written again as
// the plugin writes it, and that text must read back to the same records.
#include <cstddef>
#include <cstdint>

#include "plugins/window_state/window_state_json.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace window_state = reelmark::shell::plugins::window_state;
using namespace reelmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto records = window_state::parse_window_states(as_text(data, size));
  if (!records) return 0;
  const auto text = window_state::serialize_window_states(*records);
  const auto again = window_state::parse_window_states(text);
  require(again.has_value(), "a written window-state file reads", text);
  require(*again == *records, "a written window-state file reads to the same records", text);
  return 0;
}
