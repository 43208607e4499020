// The running instance's side of the hand-off: listens on the socket, reads each later launch's
// one message and passes it on, then acknowledges it. A message that is too large, malformed or
// too slow to arrive is logged and dropped without an answer.
//
// Threads: everything runs on the main loop (GLib's default main context); the reads are
// asynchronous, so a slow sender never blocks the loop.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gio/gio.h>

#include "platform/gobject_ptr.hpp"
#include "plugins/single_instance/handoff_message.hpp"

namespace reelmark::shell::plugins::single_instance {

class HandoffListener {
 public:
  using Receiver = std::function<void(const Handoff&)>;

  // Binds the socket (no file may exist at the path) and starts accepting.
  [[nodiscard]] static std::expected<std::unique_ptr<HandoffListener>, std::string> start(
      const std::filesystem::path& socket, Receiver receiver);
  HandoffListener(const HandoffListener&) = delete;
  HandoffListener& operator=(const HandoffListener&) = delete;
  // Removes the socket file first, so no later launch connects to a listener about to close.
  ~HandoffListener();

 private:
  struct Reader;
  HandoffListener(std::filesystem::path socket, Receiver receiver);
  static gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self);
  static void on_header(GObject* stream, GAsyncResult* result, gpointer reader);
  static void on_body(GObject* stream, GAsyncResult* result, gpointer reader);
  static void on_acknowledged(GObject* stream, GAsyncResult* result, gpointer reader);

  std::filesystem::path socket_;
  Receiver receiver_;
  platform::GObjectPtr<GSocketService> service_;
  platform::GObjectPtr<GCancellable> cancellable_;  // ends the reads still running at shutdown
  platform::SignalConnection incoming_;
};

}  // namespace reelmark::shell::plugins::single_instance
