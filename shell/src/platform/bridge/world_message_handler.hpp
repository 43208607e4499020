#pragma once
// A script-message handler with reply in the bridge's own script world: registered with the
// content manager on construction, its signal disconnected and the handler unregistered on
// destruction. The page's own scripts cannot post to a handler of that world.
//
// Main thread only. The manager must outlive the handler.

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

class WorldMessageHandler {
 public:
  using Receiver = gboolean (*)(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer data);

  WorldMessageHandler(WebKitUserContentManager* manager, std::string_view name, Receiver receiver,
                      gpointer data);
  WorldMessageHandler(const WorldMessageHandler&) = delete;
  WorldMessageHandler& operator=(const WorldMessageHandler&) = delete;
  ~WorldMessageHandler();

 private:
  WebKitUserContentManager* manager_;
  std::string name_;
  SignalConnection connection_;
};

}  // namespace reelmark::shell::platform
