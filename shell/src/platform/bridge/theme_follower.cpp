/*
 * Makes GTK's dark preference follow the page. The constructor registers a handler and injects a
 * script that posts a boolean when the root element's "dark" class comes or goes; the callback
 * answers each post and applies the value to GTK's settings. Nothing is stored on this side: the
 * last reported state lives in the script.
 */
#include "platform/bridge/theme_follower.hpp"

#include <fmt/core.h>

#include "platform/bridge/bridge_script.hpp"
#include "platform/event_guard.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view theme_log_target = "reelmark::shell::platform::theme";

}  // namespace

// `told` starts as null, so the first check reports a light page too. After that only a real
// change is posted: going from "dark" to "dark wide" sends nothing. Doubled braces are fmt's
// escape for single ones. `handler` is inserted unescaped, so it must not contain a quote or
// backslash.
std::string theme_script(std::string_view handler) {
  // At document start the root element may not be there yet: the script waits for it first.
  return fmt::format(R"((() => {{
  const handler = window.webkit.messageHandlers["{}"];
  let told = null;
  const follow = (root) => {{
    const tell = () => {{
      const dark = root.classList.contains("dark");
      if (dark === told) return;
      told = dark;
      handler.postMessage(dark);
    }};
    new MutationObserver(tell).observe(root, {{ attributes: true, attributeFilter: ["class"] }});
    tell();
  }};
  if (document.documentElement) {{
    follow(document.documentElement);
    return;
  }}
  const arrival = new MutationObserver(() => {{
    if (!document.documentElement) return;
    arrival.disconnect();
    follow(document.documentElement);
  }});
  arrival.observe(document, {{ childList: true }});
}})();)",
                     handler);
}

// The callback uses nothing but its arguments and global settings, so it gets no data pointer. The
// handler is registered before the script is added, because the script looks it up as soon as it
// runs.
ThemeFollower::ThemeFollower(WebKitUserContentManager* manager, const std::string& pattern)
    : handler_(manager, theme_handler_name, on_message, nullptr) {
  if (pattern.empty()) return;
  const std::string world(bridge_world_name);
  const char* const pages[] = {pattern.c_str(), nullptr};
  const std::string script = theme_script(theme_handler_name);
  WebKitUserScript* user_script = webkit_user_script_new_for_world(
      script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      world.c_str(), pages, nullptr);
  webkit_user_content_manager_add_script(manager, user_script);
  webkit_user_script_unref(user_script);
}

gboolean ThemeFollower::on_message(WebKitUserContentManager*, JSCValue* value,
                                   WebKitScriptMessageReply* reply, gpointer) {
  guard_event([value, reply] {
    // The null answer goes out before the type check, so the promise of a post that is not a
    // boolean settles as well.
    GObjectPtr<JSCValue> answer =
        GObjectPtr<JSCValue>::adopt(jsc_value_new_null(jsc_value_get_context(value)));
    webkit_script_message_reply_return_value(reply, answer.get());
    if (!jsc_value_is_boolean(value)) return;
    const bool dark = jsc_value_to_boolean(value) != FALSE;
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE,
                 nullptr);
    log::info(theme_log_target, "menus and dialogs follow the page's {} appearance", dark ? "dark" : "light");
  });
  return TRUE;
}

}  // namespace reelmark::shell::platform
