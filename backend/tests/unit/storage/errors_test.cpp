/*
 * Checks that a database error's SQLSTATE selects the HTTP status and error name, and that its
 * message survives.
 */
#include "storage/errors.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::storage {
namespace {

TEST(StorageErrors, DatabaseErrorsGetTheirStatus) {
  struct Case {
    std::string_view state;
    int status;
    std::string_view error;
  };
  // 23503 is a foreign key violation, answered here as a missing bucket.
  for (const auto& c : std::initializer_list<Case>{
           {"42501", 403, "AccessDenied"},
           {"23503", 404, "NoSuchBucket"},
           {"XX000", 500, "InternalError"},
           // The database cannot be reached or is restarting: worth trying again.
           {"08001", 503, "DatabaseUnavailable"},
           {"57P01", 503, "DatabaseUnavailable"},
       }) {
    const auto error = errors::from_database({std::string(c.state), "why", "", ""});
    EXPECT_EQ(error.status, c.status) << c.state;
    EXPECT_EQ(error.error, c.error) << c.state;
    // A substring check, so other wording may surround the database's message.
    EXPECT_NE(error.message.find("why"), std::string::npos) << c.state;
  }
}

}  // namespace
}  // namespace reelmark::backend::storage
