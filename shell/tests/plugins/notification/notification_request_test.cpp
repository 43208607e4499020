/*
 * Covers a notification from its JSON arguments to the click on it. parse_notify_request turns the
 * arguments into a request or an error text, and handle_click passes the request's data on to the
 * page. What a click does goes through the two functions in ClickEffects, so the tests put
 * recorders in their place and need no window or page. A second handler serves notifications made
 * by the page itself, which carry a tag instead of data.
 */
#include "plugins/notification/notification_request.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reelmark::shell::plugins::notification {
namespace {

TEST(NotifyRequest, ReadsTitleBodyAndTheAttachedData) {
  const auto request = parse_notify_request(
      {{"title", "Call time moved"}, {"body", "07:00 at the pier"}, {"data", {{"link", "/project/p1"}}}});
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request->title, "Call time moved");
  EXPECT_EQ(request->body, "07:00 at the pier");
  EXPECT_EQ(request->data, (nlohmann::json{{"link", "/project/p1"}}));

  // A null body counts as a missing one and becomes empty text, while missing data stays null.
  const auto bare =
      parse_notify_request(nlohmann::json::object({{"title", "Only a title"}, {"body", nullptr}}));
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->body, "");
  EXPECT_TRUE(bare->data.is_null());
}

TEST(NotifyRequest, RefusesArgumentsOfTheWrongShape) {
  // The arguments themselves are checked first, then the fields. A request with one bad field is
  // refused as a whole, and the reason names that field.
  const std::vector<std::pair<nlohmann::json, std::string>> cases = {
      {nlohmann::json::array({"title"}), "notify: the arguments must be an object"},
      {{{"title", 7}}, "notify: title must be a string"},
      {{{"title", "t"}, {"body", {{"text", "b"}}}}, "notify: body must be a string"},
      {{{"title", "t"}, {"data", "/project/p1"}}, "notify: data must be an object"},
  };
  for (const auto& [args, reason] : cases) {
    const auto request = parse_notify_request(args);
    ASSERT_FALSE(request) << args.dump();
    EXPECT_EQ(request.error(), reason) << args.dump();
  }
}

TEST(NotificationClick, BringsTheWindowForwardThenTellsThePageWithTheData) {
  // Both functions write into this one list, which is what makes their order visible.
  std::vector<std::string> steps;
  nlohmann::json told;
  const ClickEffects effects{.bring_forward = [&] { steps.emplace_back("forward"); },
                             .tell_page =
                                 [&](std::string event, nlohmann::json payload) {
                                   steps.push_back(std::move(event));
                                   told = std::move(payload);
                                 }};
  const auto request =
      parse_notify_request({{"title", "Invite"}, {"data", {{"link", "/invite/abc"}, {"id", "n1"}}}});
  ASSERT_TRUE(request) << request.error();

  handle_click(effects, *request);

  // The recorders hold references to local variables and the result is read at once, so the click
  // must be handled before handle_click returns.
  EXPECT_EQ(steps, (std::vector<std::string>{"forward", std::string(kClickedEvent)}));
  // The data arrives unchanged under the key "data", including fields such as "id" that the shell
  // gives no meaning to.
  EXPECT_EQ(told, (nlohmann::json{{"data", {{"link", "/invite/abc"}, {"id", "n1"}}}}));
}

TEST(NotificationClick, WithoutDataThePageIsStillTold) {
  int forwarded = 0;
  // Starts as a text so that a page that was never told can't be mistaken for one told null.
  nlohmann::json told = "unset";
  handle_click({.bring_forward = [&] { ++forwarded; },
                .tell_page = [&](std::string, nlohmann::json payload) { told = std::move(payload); }},
               NotifyRequest{"Title", "", nullptr});
  EXPECT_EQ(forwarded, 1);
  EXPECT_EQ(told, (nlohmann::json{{"data", nullptr}}));
}

TEST(PageNotificationClick, WindowThenThePagesNotificationThenThePageWithTheTag) {
  // An empty tag is still sent as "tag": "", so the page can count on the key being there.
  for (const std::string tag : {"shot-4b", ""}) {
    std::vector<std::string> steps;
    nlohmann::json told;
    handle_page_notification_click({.bring_forward = [&] { steps.emplace_back("forward"); },
                                    .tell_page =
                                        [&](std::string event, nlohmann::json payload) {
                                          steps.push_back(std::move(event));
                                          told = std::move(payload);
                                        }},
                                   tag, [&] { steps.emplace_back("notification clicked"); });
    // The page's own click handler runs between the other two steps: the window is already in
    // front, and the event follows last.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"forward", "notification clicked", std::string(kClickedEvent)}))
        << tag;
    EXPECT_EQ(told, (nlohmann::json{{"data", nullptr}, {"tag", tag}})) << tag;
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::notification
