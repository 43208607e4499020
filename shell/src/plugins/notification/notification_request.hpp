#pragma once
// What the page asks of a desktop notification through "plugin:notification|notify", and what a
// click on it does. The page may attach `data` (a JSON object, e.g. the in-app link of the
// notification); a click brings the main window forward and then tells the page, with the event
// kClickedEvent {data} carrying that object back unchanged. A notification the page showed through
// its own Notification interface is clicked the same way, with {data: null, tag}. Plain data and
// callbacks, no GTK: the platform layer shows the notification and reports the click.

#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::shell::plugins::notification {

inline constexpr std::string_view kClickedEvent = "notification://clicked";

struct NotifyRequest {
  std::string title;
  std::string body;
  nlohmann::json data;  // an object, or null when the page attached none
};

// The command's arguments: a title and body are texts when given (missing ones are empty); `data`,
// when given, is an object. Anything else is refused with the reason.
[[nodiscard]] std::expected<NotifyRequest, std::string> parse_notify_request(const nlohmann::json& args);

struct ClickEffects {
  std::function<void()> bring_forward;
  std::function<void(std::string event, nlohmann::json payload)> tell_page;
};

// The click on the notification of `request`: the window comes first, so the page it tells is
// already in front when it reacts.
void handle_click(const ClickEffects& effects, const NotifyRequest& request);

// The click on a notification the page showed itself, tagged `tag` ("" without one): the window
// comes first, then the page's notification gets its click event (`page_click`), then the page
// is told.
void handle_page_notification_click(const ClickEffects& effects, const std::string& tag,
                                    const std::function<void()>& page_click);

}  // namespace reelmark::shell::plugins::notification
