/*
 * Builds a window's content manager with its injected scripts and carries the page's calls to the
 * route and their answers back. A posted message goes from the signal callback to `receive`, which
 * checks the key and hands the route a PageCall with a Responder. Whichever thread answers, the
 * result is queued to the main thread, where the PendingReply sends it as JSON text. The key given
 * to the constructor is both written into the bridge script and compared with each message.
 */
#include "platform/bridge/page_bridge.hpp"

#include <memory>
#include <optional>
#include <random>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/bridge/bridge_script.hpp"
#include "platform/dispatch.hpp"
#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {
namespace {

// Owns one reference to a pending reply and to the script context its answer is made in.
class PendingReply {
 public:
  // The signal only lends both objects, and an answer may come long after the callback has
  // returned, hence a reference to each.
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(static_cast<JSCContext*>(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    webkit_script_message_reply_unref(reply_);
    g_object_unref(context_);
  }

  // A failure is also sent as an ordinary return value: true becomes {"ok":true}, an error
  // {"error":"..."}, and the page script resolves or rejects by which member it finds.
  void answer(const CommandResult& result) const {
    nlohmann::json reply = nlohmann::json::object();
    if (result) {
      reply["ok"] = *result;
    } else {
      reply["error"] = result.error();
    }
    // With `replace`, invalid UTF-8 in a result, such as a file name, becomes a replacement
    // character; the default would throw before anything is sent. The dump escapes NUL characters,
    // so the C string below is not cut short.
    const std::string text = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    GObjectPtr<JSCValue> value = GObjectPtr<JSCValue>::adopt(jsc_value_new_string(context_, text.c_str()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

}  // namespace

// handler_ registers on manager_, so manager_ must stay declared before it; destruction in reverse
// order then removes both handlers while the manager still exists. The signal holds `this`, so the
// object must stay at its address.
PageBridge::PageBridge(std::string window_label, const std::string& page_url, std::string invocation_key,
                       Route route)
    : window_label_(std::move(window_label)),
      invocation_key_(std::move(invocation_key)),
      route_(std::move(route)),
      manager_(GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new())),
      handler_(manager_.get(), bridge_handler_name, on_message, this) {
  const std::string world(bridge_world_name);
  const std::string pattern = same_origin_pattern(page_url);
  const char* const pages[] = {pattern.c_str(), nullptr};
  // Without a pattern nothing is injected: a page without an origin gets no bridge.
  if (!pattern.empty()) {
    const std::string page = page_script();
    const std::string bridge = bridge_script(invocation_key_);
    constexpr auto frames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
    constexpr auto time = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
    for (WebKitUserScript* script :
         {webkit_user_script_new(page.c_str(), frames, time, pages, nullptr),
          webkit_user_script_new_for_world(bridge.c_str(), frames, time, world.c_str(), pages, nullptr)}) {
      // The manager takes its own reference to the script, so the one from creation is dropped
      // here.
      webkit_user_content_manager_add_script(manager_.get(), script);
      webkit_user_script_unref(script);
    }
  }
  // Created even when the pattern is empty: its handler is then registered, but no script is
  // added.
  theme_ = std::make_unique<ThemeFollower>(manager_.get(), pattern);
}

gboolean PageBridge::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
  guard_event([&] { static_cast<PageBridge*>(self)->receive(value, reply); });
  // TRUE stops the signal here, also for a message that `receive` dropped.
  return TRUE;
}

// The key is compared before the other parts are read. A message that is no array, has another key
// or has a part that is not a string never reaches the route.
void PageBridge::receive(JSCValue* value, WebKitScriptMessageReply* reply) {
  // Only the bridge script posts here: [key, frame address, frame origin, command, arguments].
  const auto part = [value](unsigned index) -> std::optional<std::string> {
    GObjectPtr<JSCValue> item =
        GObjectPtr<JSCValue>::adopt(jsc_value_object_get_property_at_index(value, index));
    if (!item || !jsc_value_is_string(item.get())) return std::nullopt;
    g_autofree char* text = jsc_value_to_string(item.get());
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
  };
  if (!jsc_value_is_array(value)) return;
  const auto key = part(0);
  if (!key || *key != invocation_key_) return;
  auto url = part(1);
  const auto origin = part(2);
  auto name = part(3);
  auto args = part(4);
  if (!url || !origin || !name || !args) return;

  // A worker command's responder can outlive the answer it queued onto the main thread, so the
  // reply and its script context are released there, never on the worker.
  auto pending = make_main_thread_shared<PendingReply>(reply, jsc_value_get_context(value));
  // std::function needs a copyable callable, hence the shared pointer. The queued task holds its
  // own copy, which keeps the reply alive until it is answered even if the Responder is gone by
  // then.
  Responder respond([pending](CommandResult result) {
    dispatch([pending, result = std::move(result)] { pending->answer(result); });
  });
  // The address alone does not show an opaque origin: a sandboxed document keeps its ordinary
  // address while its origin reads "null".
  route_(PageCall{.name = std::move(*name),
                  .args_text = std::move(*args),
                  .window_label = window_label_,
                  .page_url = std::move(*url),
                  .opaque_origin = *origin == "null"},
         std::move(respond));
}

std::string make_invocation_key() {
  std::random_device entropy;
  std::string key;
  // Each draw is padded to eight hex digits (0x1f gives "0000001f"), so the key always has 32
  // characters.
  for (int i = 0; i < 4; ++i) key += fmt::format("{:08x}", entropy());
  return key;
}

std::string same_origin_pattern(const std::string& page_url) {
  // The engine's own reading of the origin, as the navigation policy uses it.
  WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(page_url.c_str());
  // Both strings belong to `origin`, so the pattern must be built from them before the unref
  // below.
  const char* protocol = origin != nullptr ? webkit_security_origin_get_protocol(origin) : nullptr;
  const char* host = origin != nullptr ? webkit_security_origin_get_host(origin) : nullptr;
  std::string pattern = protocol != nullptr && host != nullptr && *host != '\0'
                            ? fmt::format("{}://{}/*", protocol, host)
                            : std::string();
  if (origin != nullptr) webkit_security_origin_unref(origin);
  return pattern;
}

}  // namespace reelmark::shell::platform
