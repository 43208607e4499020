/*
 * Checks how a database error becomes an API error: the SQLSTATE is kept as the code and decides
 * the HTTP status, and the body carries the message, details and hint. One state, 42501, also
 * depends on whether the caller is anonymous.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "rest/error.hpp"

namespace reelmark::backend::rest {
namespace {

TEST(ErrorMap, DatabaseErrorsKeepTheirCodeAndGetTheirStatus) {
  struct Case {
    std::string_view state;
    bool anonymous;
    int status;
  };
  // 42501 gives 401 to an anonymous caller, who could still sign in, and 403 to a known one. The
  // digits after PT become the status, so PT418 gives 418, while PTxyz has no number and falls to
  // 500.
  for (const auto& c : std::initializer_list<Case>{
           {"23505", false, 409},
           {"23503", false, 409},
           {"42501", false, 403},
           {"42501", true, 401},
           {"22P02", false, 400},
           {"23502", false, 400},
           {"23514", false, 400},
           {"42703", false, 400},
           {"42883", false, 404},
           {"42P01", false, 404},
           {"25006", false, 405},
           {"P0001", false, 400},
           {"PT418", false, 418},
           {"PTxyz", false, 500},
           {"08006", false, 503},
           {"53300", false, 503},
           {"40001", false, 500},
           {"XX000", false, 500},
           {"57014", false, 500},
           {"28000", false, 403},
           // The server is stopping, restarting or not yet up: try again, not a fault of the request.
           {"57P01", false, 503},
           {"57P02", false, 503},
           {"57P03", false, 503},
           {"08007", false, 503},
       }) {
    // The last field, an empty hint, must appear in the body as null.
    ApiError e = from_database({std::string(c.state), "message", "detail", ""}, c.anonymous);
    EXPECT_EQ(e.status, c.status) << c.state;
    EXPECT_EQ(e.code, c.state);
    EXPECT_EQ(e.body(),
              (nlohmann::json{
                  {"code", c.state}, {"message", "message"}, {"details", "detail"}, {"hint", nullptr}}));
  }
}

}  // namespace
}  // namespace reelmark::backend::rest
