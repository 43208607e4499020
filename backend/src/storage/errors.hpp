#pragma once
// Errors of the storage API in the shape its client reads: {statusCode, error, message} with an
// HTTP status. Every refusal of the service is made by one constructor here, so statuses and
// names stay in one place.
#include <cstdint>
#include <string>
#include <string_view>

#include "db/database.hpp"
#include "http/message.hpp"

namespace reelmark::backend::storage {

struct StorageError {
  int status = 400;
  std::string error;  // a stable name the client hands on as `code`
  std::string message;

  [[nodiscard]] http::Response response() const;
};

namespace errors {
StorageError invalid_request(std::string message);                   // 400 InvalidRequest
StorageError invalid_key(std::string_view key, std::string reason);  // 400 InvalidKey
StorageError bucket_not_found(std::string_view bucket);              // 404 NoSuchBucket
StorageError object_not_found();                                     // 404 NoSuchKey
StorageError duplicate();                                            // 409 Duplicate
StorageError too_large(std::uint64_t size, std::uint64_t limit);     // 413 EntityTooLarge
StorageError mime_not_allowed(std::string_view type);                // 415 InvalidMimeType
StorageError invalid_signature(std::string message);                 // 400 InvalidSignature
StorageError not_transformable(std::string reason);                  // 422 InvalidImage
StorageError method_not_allowed(std::string_view method);            // 405 MethodNotAllowed
StorageError unknown_route();                                        // 404 not_found
StorageError internal(std::string message);                          // 500 InternalError
// A database refusal: row-level security says 403, anything unexpected 500.
StorageError from_database(const db::Error& error);
}  // namespace errors

}  // namespace reelmark::backend::storage
