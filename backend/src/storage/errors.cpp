/*
 * Builds the refusals of the storage API and turns them into HTTP answers. The functions in errors
 * pair a fixed status and name with a message, from_database picks one of them or its own pair by
 * SQLSTATE, and response writes the result as JSON. Endpoints pass the StorageError along as a
 * value and call response at the end.
 */
#include "storage/errors.hpp"

#include <nlohmann/json.hpp>

#include "db/sqlstate.hpp"

namespace reelmark::backend::storage {

// The status appears twice, as the HTTP status and as a text in the body, and the name is sent
// under both code and error. A missing object gives status 404 with statusCode "404" and code
// "NoSuchKey".
http::Response StorageError::response() const {
  return http::Response::json(
      status,
      {{"statusCode", std::to_string(status)}, {"code", error}, {"error", error}, {"message", message}});
}

namespace errors {

StorageError invalid_request(std::string message) { return {400, "InvalidRequest", std::move(message)}; }

StorageError invalid_key(std::string_view key, std::string reason) {
  return {400, "InvalidKey", "Invalid key: \"" + std::string(key) + "\": " + std::move(reason)};
}

StorageError bucket_not_found(std::string_view bucket) {
  return {404, "NoSuchBucket", "Bucket not found: " + std::string(bucket)};
}

StorageError object_not_found() { return {404, "NoSuchKey", "Object not found"}; }

StorageError duplicate() { return {409, "Duplicate", "The resource already exists"}; }

StorageError too_large(std::uint64_t size, std::uint64_t limit) {
  return {413, "EntityTooLarge",
          "The object exceeded the maximum allowed size: " + std::to_string(size) + " bytes, the limit is " +
              std::to_string(limit) + " bytes"};
}

StorageError mime_not_allowed(std::string_view type) {
  return {415, "InvalidMimeType", "mime type " + std::string(type) + " is not supported"};
}

StorageError invalid_signature(std::string message) { return {400, "InvalidSignature", std::move(message)}; }

StorageError not_transformable(std::string reason) { return {422, "InvalidImage", std::move(reason)}; }

StorageError method_not_allowed(std::string_view method) {
  return {405, "MethodNotAllowed", std::string(method) + " is not allowed here"};
}

StorageError unknown_route() { return {404, "not_found", "no storage operation answers this path"}; }

StorageError internal(std::string message) { return {500, "InternalError", std::move(message)}; }

// Specific SQLSTATEs are tested first and what remains falls through to a 500. The database's own
// message is passed on except for a duplicate, which has a fixed text.
StorageError from_database(const db::Error& error) {
  // A policy refused the row (or the role lacks the privilege).
  if (error.sqlstate == db::sqlstate::insufficient_privilege) {
    return {403, "AccessDenied", error.message};
  }
  // The object exists already and the upload did not ask to overwrite it.
  if (error.sqlstate == db::sqlstate::unique_violation) return duplicate();
  // The bucket row vanished while the request ran.
  if (error.sqlstate == db::sqlstate::foreign_key_violation) {
    return {404, "NoSuchBucket", error.message};
  }
  // Kept apart from the 500 below because a 503 tells the client that the same request may succeed
  // later.
  if (db::sqlstate::means_unavailable(error.sqlstate)) {
    return {503, "DatabaseUnavailable", "the database is unavailable, try again shortly: " + error.message};
  }
  return internal("the database failed: " + error.message);
}

}  // namespace errors
}  // namespace reelmark::backend::storage
