/*
 * Checks header lookup on requests and the JSON answers built for responses.
 */
#include "http/message.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace reelmark::backend::http {
namespace {

TEST(Request, FindsHeadersWhateverTheirCase) {
  Request request;
  request.headers = {{"Content-Type", "application/json"}, {"apikey", "k1"}, {"APIKEY", "k2"}};
  EXPECT_EQ(request.header("content-type"), "application/json");
  // Two headers match once case is ignored, and the first in order wins.
  EXPECT_EQ(request.header("ApiKey"), "k1");
  EXPECT_EQ(request.header("prefer"), "");
}

TEST(Response, JsonAnswersCarryTheirTypeAndSurviveInvalidUtf8) {
  const auto response = Response::json(409, {{"message", std::string("bad \xff byte")}});
  EXPECT_EQ(response.status, 409);
  EXPECT_EQ(response.header("content-type"), "application/json; charset=utf-8");
  const auto parsed = nlohmann::json::parse(response.body);
  // The lone ff byte is not valid UTF-8 and has become U+FFFD, three bytes long; left as it was,
  // it would make the parse above throw.
  EXPECT_EQ(parsed["message"], "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace reelmark::backend::http
