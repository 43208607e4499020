#pragma once
// GTK's menus and dialogs in the page's appearance: a script in the bridge's own script world
// watches the class "dark" on the page's root element (which the page sets before it first
// paints and whenever its theme changes) and reports each change; the follower sets GTK's
// dark-theme preference to match, so the application menu, the About box and the file dialogs
// are dark while the page is. The page's own scripts cannot post to the handler of that world.
//
// Main thread only. GTK keeps the preference per screen, which is the one main window's.

#include <webkit2/webkit2.h>

#include <string>

#include "platform/bridge/world_message_handler.hpp"

namespace reelmark::shell::platform {

inline constexpr std::string_view theme_handler_name = "reelmark-theme";

// The watching script; `handler` names the message handler it posts true (dark) or false to.
[[nodiscard]] std::string theme_script(std::string_view handler);

class ThemeFollower {
 public:
  // Adds the script to `manager` for the pages matching `pattern` (nothing without one) and
  // listens for its reports. The manager must outlive the follower.
  ThemeFollower(WebKitUserContentManager* manager, const std::string& pattern);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);

  WorldMessageHandler handler_;
};

}  // namespace reelmark::shell::platform
