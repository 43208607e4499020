#include "app_invoke_handler.hpp"

namespace reelmark::shell {

platform::CommandResult app_invoke_handler(platform::App&, const platform::Invocation& invocation) {
  return std::unexpected("Command " + invocation.name + " not found");
}

}  // namespace reelmark::shell
