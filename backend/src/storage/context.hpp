#pragma once
// What every storage endpoint shares: the database, the signing key, the object files and the
// settings, and the steps the endpoints have in common (reading the path and the body, running
// one transaction as someone, finding the bucket, checking a signed URL's token). Answering with
// an object's bytes is serve.hpp's, storing an upload store.hpp's.
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "http/message.hpp"
#include "http/url.hpp"
#include "storage/errors.hpp"
#include "storage/object_files.hpp"
#include "storage/object_path.hpp"
#include "storage/object_rows.hpp"
#include "storage/settings.hpp"
#include "storage/signed_token.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::storage {

struct Context {
  db::Database& database;
  const tokens::Signer& signer;
  StorageSettings settings;
  ObjectFiles files;
};

// One request: the shared state, the request and who its token says the caller is.
struct Call {
  const Context& ctx;
  const http::Request& request;
  const db::Caller& caller;
};

// The most names one request may sign or remove.
inline constexpr std::size_t max_batch = 1000;

// The server's own role, for what the caller may not see (a signed URL's object, a bucket row).
[[nodiscard]] const db::Caller& service_role();
// The signed-in user behind the caller, if any.
[[nodiscard]] std::optional<std::string> user_of(const db::Caller& caller);

// The body as a JSON object; an empty body is an empty object.
[[nodiscard]] std::expected<nlohmann::json, StorageError> json_body(const http::Request& request);
// The request's query, or a 400 for a badly encoded one.
[[nodiscard]] std::expected<http::QueryParams, StorageError> query_of(const http::Request& request);
// "<bucket>/<name>" or "<bucket>" as it follows an operation in the path, checked.
[[nodiscard]] std::expected<ObjectRef, StorageError> object_ref(std::string_view rest);
[[nodiscard]] std::expected<std::string, StorageError> bucket_ref(std::string_view rest);
// The texts of a list, other items left out.
[[nodiscard]] std::vector<std::string> strings_of(const nlohmann::json& list);

using Work = std::function<std::expected<void, StorageError>(db::Connection&)>;
// Runs work in one transaction as who, reporting a database failure (BEGIN, a statement,
// COMMIT) as an error.
[[nodiscard]] std::expected<void, StorageError> run(const Context& ctx, const db::Caller& who,
                                                    const Work& work);

// The bucket, read as the server, or 404 NoSuchBucket.
[[nodiscard]] std::expected<Bucket, StorageError> existing_bucket(const Context& ctx, const std::string& id);
// Nothing when the bucket exists and is public; a private bucket's objects are not found,
// whether they exist or not.
[[nodiscard]] std::expected<void, StorageError> public_bucket(const Context& ctx, const std::string& id);

// The claims of the request's ?token= when it is a live signed token of this purpose for ref;
// otherwise 400 InvalidSignature.
[[nodiscard]] std::expected<nlohmann::json, StorageError> signed_claims(const Call& call,
                                                                        TokenPurpose purpose,
                                                                        const ObjectRef& ref);

// Removes the file of one version once no row names it any more; a version still named, or
// one whose use cannot be read, keeps its file (the sweep tries again later).
void release(const Context& ctx, const std::string& bucket, const std::string& version);

}  // namespace reelmark::backend::storage
