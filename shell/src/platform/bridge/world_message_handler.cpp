/*
 * Ties a named script-message handler and its signal connection to one object's lifetime.
 */
#include "platform/bridge/world_message_handler.hpp"

#include "platform/bridge/bridge_script.hpp"

namespace reelmark::shell::platform {

WorldMessageHandler::WorldMessageHandler(WebKitUserContentManager* manager, std::string_view name,
                                         Receiver receiver, gpointer data)
    : manager_(manager), name_(name) {
  const std::string world(bridge_world_name);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_, name_.c_str(),
                                                                         world.c_str());
  // The detail after "::" limits the connection to this name, so several handlers can share one
  // manager without receiving each other's messages.
  const std::string signal = "script-message-with-reply-received::" + name_;
  connection_ = SignalConnection(manager_, signal.c_str(), G_CALLBACK(receiver), data);
}

WorldMessageHandler::~WorldMessageHandler() {
  // Disconnected by hand because the member's own destructor would run only after the
  // unregistering below.
  connection_.disconnect();
  const std::string world(bridge_world_name);
  webkit_user_content_manager_unregister_script_message_handler_in_world(manager_, name_.c_str(),
                                                                         world.c_str());
}

}  // namespace reelmark::shell::platform
