/*
 * Implements the answer-once responder and the table of command handlers by name.
 */
#include "platform/command.hpp"

#include <atomic>

namespace reelmark::shell::platform {

// Shared by all copies of a Responder, so an answer through one copy counts for the rest.
struct Responder::Slot {
  std::function<void(CommandResult)> deliver;
  std::atomic_flag answered;
};

Responder::Responder(std::function<void(CommandResult)> deliver) : slot_(std::make_shared<Slot>()) {
  slot_->deliver = std::move(deliver);
}

void Responder::operator()(CommandResult result) const {
  // Test and set are one atomic step: of two threads answering together, only one delivers.
  if (slot_->answered.test_and_set()) return;
  slot_->deliver(std::move(result));
}

void CommandRegistry::add(std::string name, CommandHandler handler, Runs runs) {
  entries_.insert_or_assign(std::move(name),
                            Entry{.handler = std::move(handler), .async_handler = {}, .runs = runs});
}

void CommandRegistry::add_async(std::string name, AsyncCommandHandler handler) {
  entries_.insert_or_assign(std::move(name),
                            Entry{.handler = {}, .async_handler = std::move(handler), .runs = Runs::main});
}

const CommandRegistry::Entry* CommandRegistry::find(std::string_view name) const {
  const auto found = entries_.find(name);
  // Map nodes do not move, so the pointer survives later additions; re-registering the name
  // overwrites the entry in place.
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace reelmark::shell::platform
