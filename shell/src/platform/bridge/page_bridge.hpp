#pragma once
// The page bridge of one window: the user content manager of its web view with the bridge script
// injected at document start into every frame, and the script-message handler through which the
// page's calls arrive (main thread). Each call is answered through the message's own reply.
//
// Main thread only. A reply that is answered after the window has gone is dropped quietly.

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/command.hpp"
#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::platform {

class PageBridge {
 public:
  using Route = std::function<void(CommandCall, Responder)>;

  PageBridge(std::string window_label, std::string invocation_key, Route route);
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;
  ~PageBridge();

  // For the web view's construct-only "user-content-manager" property.
  [[nodiscard]] WebKitUserContentManager* content_manager() const { return manager_.get(); }
  // The view whose page URL a call carries; set once the view exists.
  void attach(WebKitWebView* view) { view_ = view; }

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);
  void receive(JSCValue* value, WebKitScriptMessageReply* reply);

  std::string window_label_;
  std::string invocation_key_;
  Route route_;
  GObjectPtr<WebKitUserContentManager> manager_;
  WebKitWebView* view_ = nullptr;
  SignalConnection connection_;
};

// A fresh random key for this process's bridge scripts.
[[nodiscard]] std::string make_invocation_key();

}  // namespace reelmark::shell::platform
