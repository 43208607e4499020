#include "page_bridge.hpp"

#include <memory>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bridge_script.hpp"
#include "platform/dispatch.hpp"
#include "platform/event_guard.hpp"

namespace reelmark::shell::platform {
namespace {

// Owns one reference to a pending reply and to the script context its answer is made in.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(static_cast<JSCContext*>(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    webkit_script_message_reply_unref(reply_);
    g_object_unref(context_);
  }

  void answer(const CommandResult& result) const {
    nlohmann::json reply = nlohmann::json::object();
    if (result) {
      reply["ok"] = *result;
    } else {
      reply["error"] = result.error();
    }
    const std::string text = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    GObjectPtr<JSCValue> value = GObjectPtr<JSCValue>::adopt(jsc_value_new_string(context_, text.c_str()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

}  // namespace

PageBridge::PageBridge(std::string window_label, std::string invocation_key, Route route)
    : window_label_(std::move(window_label)),
      invocation_key_(std::move(invocation_key)),
      route_(std::move(route)),
      manager_(GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new())) {
  const std::string source = bridge_script(invocation_key_);
  WebKitUserScript* script = webkit_user_script_new(
      source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      nullptr, nullptr);
  webkit_user_content_manager_add_script(manager_.get(), script);
  webkit_user_script_unref(script);
  const std::string handler(bridge_handler_name);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_.get(), handler.c_str(),
                                                                         nullptr);
  const std::string signal = "script-message-with-reply-received::" + handler;
  connection_ = SignalConnection(manager_.get(), signal.c_str(), G_CALLBACK(on_message), this);
}

PageBridge::~PageBridge() {
  connection_.disconnect();
  const std::string handler(bridge_handler_name);
  webkit_user_content_manager_unregister_script_message_handler(manager_.get(), handler.c_str());
}

gboolean PageBridge::on_message(WebKitUserContentManager*, JSCValue* value,
                                WebKitScriptMessageReply* reply, gpointer self) {
  guard_event([&] { static_cast<PageBridge*>(self)->receive(value, reply); });
  return TRUE;
}

void PageBridge::receive(JSCValue* value, WebKitScriptMessageReply* reply) {
  if (!jsc_value_is_string(value)) return;
  char* raw = jsc_value_to_string(value);
  const std::string text = raw ? raw : "";
  g_free(raw);
  const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  // Anything that is not a well-formed call with this process's key is dropped unanswered.
  if (!message.is_object() || !message.contains("key") || message["key"] != invocation_key_) return;
  if (!message.contains("cmd") || !message["cmd"].is_string()) return;

  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
  Responder respond([pending](CommandResult result) {
    dispatch([pending, result = std::move(result)] { pending->answer(result); });
  });
  CommandCall call{
      .name = message["cmd"].get<std::string>(),
      .args = message.contains("args") && !message["args"].is_null() ? message["args"] : nlohmann::json::object(),
      .window_label = window_label_,
      .page_url = view_ && webkit_web_view_get_uri(view_) ? webkit_web_view_get_uri(view_) : "",
  };
  route_(std::move(call), std::move(respond));
}

std::string make_invocation_key() {
  std::random_device entropy;
  std::string key;
  for (int i = 0; i < 4; ++i) key += fmt::format("{:08x}", entropy());
  return key;
}

}  // namespace reelmark::shell::platform
