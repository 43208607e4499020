#pragma once
// The page bridge of one window: the user content manager of its web view with the bridge's two
// scripts (bridge_script.hpp) injected at document start into the top frame of pages on the
// window's own origin, and the script-message handler, registered in the bridge's own script
// world, through which the page's calls arrive (main thread). Each call is answered through the
// message's own reply. GTK's appearance follows the page's (theme_follower.hpp).
//
// Main thread only. A reply that is answered after the window has gone is dropped quietly.

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/bridge/theme_follower.hpp"
#include "platform/bridge/world_message_handler.hpp"
#include "platform/command.hpp"
#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

class PageBridge {
 public:
  using Route = std::function<void(PageCall, Responder)>;

  // `page_url` is the window's page address; its origin is where the scripts are injected.
  PageBridge(std::string window_label, const std::string& page_url, std::string invocation_key, Route route);
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;

  // For the web view's construct-only "user-content-manager" property.
  [[nodiscard]] WebKitUserContentManager* content_manager() const { return manager_.get(); }

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  void receive(JSCValue* value, WebKitScriptMessageReply* reply);

  std::string window_label_;
  std::string invocation_key_;
  Route route_;
  GObjectPtr<WebKitUserContentManager> manager_;
  WorldMessageHandler handler_;
  std::unique_ptr<ThemeFollower> theme_;
};

// A fresh random key for this process's bridge scripts.
[[nodiscard]] std::string make_invocation_key();

// The user-script address pattern that covers the pages of `page_url`'s origin, such as
// "http://localhost/*" (the patterns carry no port; the command check compares the whole
// address); empty when the address has no host.
[[nodiscard]] std::string same_origin_pattern(const std::string& page_url);

}  // namespace reelmark::shell::platform
