/*
 * Turns the JSON arguments of a notification command into a checked NotifyRequest and runs the
 * effects of a click in a fixed order. Parsing stops at the first bad argument and returns its
 * reason, so the caller gets either a complete request or an error. The click handlers hold no
 * state: they act through the callbacks they are given and skip an empty one.
 */
#include "plugins/notification/notification_request.hpp"

namespace reelmark::shell::plugins::notification {
namespace {

// Absent and null both give an empty text; a number such as 5 is an error that names the argument.
std::expected<std::string, std::string> text_argument(const nlohmann::json& args, const char* name) {
  const auto found = args.find(name);
  if (found == args.end() || found->is_null()) return std::string();
  if (!found->is_string()) return std::unexpected(std::string("notify: ") + name + " must be a string");
  return found->get<std::string>();
}

}  // namespace

std::expected<NotifyRequest, std::string> parse_notify_request(const nlohmann::json& args) {
  if (!args.is_object()) return std::unexpected("notify: the arguments must be an object");
  auto title = text_argument(args, "title");
  if (!title) return std::unexpected(title.error());
  auto body = text_argument(args, "body");
  if (!body) return std::unexpected(body.error());
  // A default-constructed JSON value is null, so absent or null data stays null and handle_click
  // sends {"data": null}.
  nlohmann::json data;
  if (const auto found = args.find("data"); found != args.end() && !found->is_null()) {
    if (!found->is_object()) return std::unexpected("notify: data must be an object");
    data = *found;
  }
  return NotifyRequest{std::move(*title), std::move(*body), std::move(data)};
}

void handle_click(const ClickEffects& effects, const NotifyRequest& request) {
  if (effects.bring_forward) effects.bring_forward();
  if (effects.tell_page)
    effects.tell_page(std::string(kClickedEvent), nlohmann::json{{"data", request.data}});
}

void handle_page_notification_click(const ClickEffects& effects, const std::string& tag,
                                    const std::function<void()>& page_click) {
  if (effects.bring_forward) effects.bring_forward();
  if (page_click) page_click();
  if (effects.tell_page)
    effects.tell_page(std::string(kClickedEvent), nlohmann::json{{"data", nullptr}, {"tag", tag}});
}

}  // namespace reelmark::shell::plugins::notification
