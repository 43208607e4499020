#include "storage/service.hpp"

#include <condition_variable>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "http/url.hpp"
#include "storage/errors.hpp"
#include "storage/image.hpp"
#include "storage/object_answer.hpp"
#include "storage/object_path.hpp"
#include "storage/object_rows.hpp"
#include "storage/signed_token.hpp"
#include "storage/transform.hpp"
#include "storage/upload_body.hpp"

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;
using http::Response;

constexpr std::string_view prefix = "/storage/v1/";
constexpr int max_list_limit = 1000;
constexpr std::size_t max_batch = 1000;
constexpr double max_expires_in = 365.0 * 24 * 60 * 60;

const db::Caller& service_role() {
  static const db::Caller caller{"service_role", {{"role", "service_role"}}};
  return caller;
}

std::optional<std::string> user_of(const db::Caller& caller) {
  if (caller.role != "authenticated") return std::nullopt;
  const auto sub = caller.claims.find("sub");
  if (sub == caller.claims.end() || !sub->is_string()) return std::nullopt;
  return sub->get<std::string>();
}

std::expected<json, StorageError> json_body(const http::Request& request) {
  if (request.body.empty()) return json::object();
  auto body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    return std::unexpected(errors::invalid_request("the request body is not a JSON object"));
  }
  return body;
}

std::expected<http::QueryParams, StorageError> query_of(const http::Request& request) {
  auto params = http::parse_query(request.query);
  if (!params) return std::unexpected(errors::invalid_request("the query string is badly encoded"));
  return std::move(*params);
}

std::expected<ObjectRef, StorageError> object_ref(std::string_view rest) {
  auto ref = split_object_ref(rest);
  if (!ref) return std::unexpected(errors::invalid_key(rest, ref.error()));
  return std::move(*ref);
}

std::expected<std::string, StorageError> bucket_ref(std::string_view rest) {
  if (auto problem = bucket_id_problem(rest); !problem.empty()) {
    return std::unexpected(errors::invalid_request(problem));
  }
  return std::string(rest);
}

std::expected<std::int64_t, StorageError> expires_in_of(const json& body) {
  const auto it = body.find("expiresIn");
  if (it == body.end() || !it->is_number() || it->get<double>() < 1 ||
      it->get<double>() > max_expires_in) {
    return std::unexpected(
        errors::invalid_request("expiresIn must be a number of seconds from 1 to 31536000 (a year)"));
  }
  return static_cast<std::int64_t>(it->get<double>());
}

std::vector<std::string> strings_of(const json& list) {
  std::vector<std::string> names;
  for (const auto& item : list) {
    if (item.is_string()) names.push_back(item.get<std::string>());
  }
  return names;
}

}  // namespace

// One request: the service's parts and the caller, with the steps each operation shares.
struct StorageService::Call {
  const StorageService& service;
  const http::Request& request;
  const db::Caller& caller;

  // Runs work as who, reporting a database failure (BEGIN, a statement, COMMIT) as an error.
  std::expected<void, StorageError> run(const db::Caller& who,
                                        const std::function<std::expected<void, StorageError>(db::Connection&)>& work) const {
    std::optional<StorageError> refused;
    auto ran = service.database_.as_caller(who, [&](db::Connection& conn) {
      auto done = work(conn);
      if (!done) refused = done.error();
      return done.has_value();
    });
    if (refused) return std::unexpected(*refused);
    if (!ran) return std::unexpected(errors::from_database(ran.error()));
    return {};
  }

  std::expected<Bucket, StorageError> bucket(const std::string& id) const {
    std::optional<Bucket> found;
    auto ran = run(service_role(), [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto row = find_bucket(conn, id);
      if (!row) return std::unexpected(errors::from_database(row.error()));
      found = std::move(*row);
      return {};
    });
    if (!ran) return std::unexpected(ran.error());
    if (!found) return std::unexpected(errors::bucket_not_found(id));
    return std::move(*found);
  }

  // The object as who may see it, with its bytes.
  std::expected<std::pair<StoredObject, std::string>, StorageError> fetch(const db::Caller& who,
                                                                          const ObjectRef& ref) const {
    // A version replaced between reading the row and opening its file is gone; the row read
    // again names the new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::optional<StoredObject> found;
      auto ran = run(who, [&](db::Connection& conn) -> std::expected<void, StorageError> {
        auto row = find_object(conn, ref.bucket, ref.name);
        if (!row) return std::unexpected(errors::from_database(row.error()));
        found = std::move(*row);
        return {};
      });
      if (!ran) return std::unexpected(ran.error());
      if (!found) return std::unexpected(errors::object_not_found());
      auto bytes = service.files_.read(ref.bucket, found->version);
      if (bytes) return std::pair{std::move(*found), std::move(*bytes)};
      if (attempt == 1) return std::unexpected(errors::internal("the object's bytes cannot be read"));
    }
    return std::unexpected(errors::object_not_found());
  }

  Response answer(const StoredObject& object, std::string bytes,
                  const std::optional<Transform>& transform) const {
    if (!transform) return object_answer(object, std::move(bytes), request);
    const auto type = media_type(object.content_type);
    if (!is_transformable(type)) {
      return errors::not_transformable("objects of type " + type + " cannot be transformed").response();
    }
    auto rendition = render_image(bytes, type, *transform);
    if (!rendition) return errors::not_transformable(rendition.error()).response();
    StoredObject rendered = object;
    rendered.content_type = rendition->content_type;
    rendered.etag.clear();
    return object_answer(rendered, std::move(rendition->bytes), request);
  }

  Response download(const db::Caller& who, std::string_view rest, bool render) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    std::optional<Transform> transform;
    if (render) {
      auto params = query_of(request);
      if (!params) return params.error().response();
      auto asked = transform_from_query(*params);
      if (!asked) return errors::invalid_request(asked.error()).response();
      transform = *asked;
    }
    auto fetched = fetch(who, *ref);
    if (!fetched) return fetched.error().response();
    return answer(fetched->first, std::move(fetched->second), transform);
  }

  Response download_public(std::string_view rest, bool render) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    auto found = bucket(ref->bucket);
    if (!found) return found.error().response();
    // A private bucket's objects are not found this way, whether they exist or not.
    if (!found->is_public) return errors::object_not_found().response();
    return download(service_role(), rest, render);
  }

  Response download_signed(std::string_view rest) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    auto params = query_of(request);
    if (!params) return params.error().response();
    const auto token = http::query_value(*params, "token").value_or("");
    auto claims = check_token(service.signer_, token, TokenPurpose::download, *ref, tokens::unix_now());
    if (!claims) return errors::invalid_signature(claims.error()).response();
    auto grant = download_grant(*claims);
    if (!grant) return errors::invalid_signature(grant.error()).response();
    auto fetched = fetch(service_role(), *ref);
    if (!fetched) return fetched.error().response();
    return answer(fetched->first, std::move(fetched->second), grant->transform);
  }

  std::string signed_path(const ObjectRef& ref, const std::optional<Transform>& transform,
                          std::int64_t expires_in) const {
    const auto token = sign_download(service.signer_, ref, transform, expires_in, tokens::unix_now());
    return std::string(transform ? "/render/image/sign/" : "/object/sign/") + ref.bucket + "/" +
           ref.name + "?token=" + token;
  }

  Response sign_one(std::string_view rest) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    auto body = json_body(request);
    if (!body) return body.error().response();
    auto expires_in = expires_in_of(*body);
    if (!expires_in) return expires_in.error().response();
    std::optional<Transform> transform;
    if (const auto it = body->find("transform"); it != body->end() && !it->is_null() && !it->empty()) {
      auto parsed = transform_from_json(*it);
      if (!parsed) return errors::invalid_request(parsed.error()).response();
      transform = *parsed;
    }
    if (auto found = bucket(ref->bucket); !found) return found.error().response();
    // Only an object the caller may read is signed.
    std::vector<std::string> visible;
    auto ran = run(caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto names = visible_names(conn, ref->bucket, {ref->name});
      if (!names) return std::unexpected(errors::from_database(names.error()));
      visible = std::move(*names);
      return {};
    });
    if (!ran) return ran.error().response();
    if (visible.empty()) return errors::object_not_found().response();
    return Response::json(200, {{"signedURL", signed_path(*ref, transform, *expires_in)}});
  }

  Response sign_many(std::string_view rest) const {
    auto bucket_id = bucket_ref(rest);
    if (!bucket_id) return bucket_id.error().response();
    auto body = json_body(request);
    if (!body) return body.error().response();
    auto expires_in = expires_in_of(*body);
    if (!expires_in) return expires_in.error().response();
    const auto paths = body->find("paths");
    if (paths == body->end() || !paths->is_array() || paths->size() > max_batch) {
      return errors::invalid_request("paths must be a list of at most 1000 object names").response();
    }
    if (auto found = bucket(*bucket_id); !found) return found.error().response();
    const auto names = strings_of(*paths);
    std::vector<std::string> visible;
    auto ran = run(caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto rows = visible_names(conn, *bucket_id, names);
      if (!rows) return std::unexpected(errors::from_database(rows.error()));
      visible = std::move(*rows);
      return {};
    });
    if (!ran) return ran.error().response();
    const std::set<std::string> readable(visible.begin(), visible.end());
    json answers = json::array();
    for (const auto& path : *paths) {
      const auto name = path.is_string() ? path.get<std::string>() : std::string();
      json entry = {{"path", path.is_string() ? json(name) : json(nullptr)}};
      if (auto problem = object_name_problem(name); !problem.empty()) {
        entry["error"] = "Invalid key: " + problem;
        entry["signedURL"] = nullptr;
      } else if (!readable.contains(name)) {
        entry["error"] = "Either the object does not exist or you do not have access to it";
        entry["signedURL"] = nullptr;
      } else {
        entry["error"] = nullptr;
        entry["signedURL"] = signed_path({*bucket_id, name}, std::nullopt, *expires_in);
      }
      answers.push_back(std::move(entry));
    }
    return Response::json(200, answers);
  }

  // Checks the upload against the bucket, stores the bytes and writes the row as who; the file
  // is removed again when the row is not written.
  Response store(const db::Caller& who, const ObjectRef& ref, std::optional<std::string> owner,
                 bool upsert, bool must_exist) const {
    auto found = bucket(ref.bucket);
    if (!found) return found.error().response();
    auto upload = read_upload_body(request);
    if (!upload) return errors::invalid_request(upload.error()).response();
    const std::uint64_t limit = found->size_limit.value_or(service.settings_.upload_limit);
    if (upload->bytes.size() > limit) return errors::too_large(upload->bytes.size(), limit).response();
    const auto type = media_type(upload->content_type);
    if (!allows_type(*found, type)) return errors::mime_not_allowed(type).response();

    // The version this upload may replace, read as the server: the caller may not see it.
    std::optional<std::string> previous;
    if (upsert || must_exist) {
      auto ran = run(service_role(), [&](db::Connection& conn) -> std::expected<void, StorageError> {
        auto row = find_object(conn, ref.bucket, ref.name);
        if (!row) return std::unexpected(errors::from_database(row.error()));
        if (*row) previous = (*row)->version;
        return {};
      });
      if (!ran) return ran.error().response();
    }

    auto version = service.files_.write(ref.bucket, upload->bytes);
    if (!version) {
      spdlog::error("storage: {}", version.error());
      return errors::internal("the object could not be stored").response();
    }
    const NewObject object{ref.bucket, ref.name, std::move(owner), *version,
                           {{"eTag", entity_tag(upload->bytes)},
                            {"size", upload->bytes.size()},
                            {"contentLength", upload->bytes.size()},
                            {"mimetype", upload->content_type},
                            {"cacheControl", upload->cache_control},
                            {"httpStatusCode", 200}}};
    std::string id;
    auto ran = run(who, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      if (must_exist) {
        auto replaced = replace_object(conn, object);
        if (!replaced) return std::unexpected(errors::from_database(replaced.error()));
        if (!*replaced) return std::unexpected(errors::object_not_found());
        id = **replaced;
        return {};
      }
      auto written = write_object(conn, object, upsert);
      if (!written) return std::unexpected(errors::from_database(written.error()));
      id = *written;
      return {};
    });
    if (!ran) {
      service.files_.remove(ref.bucket, *version);
      return ran.error().response();
    }
    if (previous && *previous != *version) service.release(ref.bucket, *previous);
    return Response::json(200, {{"Id", id}, {"Key", ref.bucket + "/" + ref.name}});
  }

  Response upload(std::string_view rest, bool replace) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    const bool upsert = http::iequals(request.header("x-upsert"), "true");
    return store(caller, *ref, user_of(caller), upsert, replace);
  }

  Response sign_upload(std::string_view rest) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    if (auto found = bucket(ref->bucket); !found) return found.error().response();
    const UploadGrant grant{user_of(caller), http::iequals(request.header("x-upsert"), "true")};
    // The caller must be allowed to write the name now; the probe row is rolled back.
    auto probe = run(caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      if (auto savepoint = conn.exec("savepoint upload_probe"); !savepoint) {
        return std::unexpected(errors::from_database(savepoint.error()));
      }
      auto written = write_object(conn, {ref->bucket, ref->name, grant.owner, "", json::object()},
                                  grant.upsert);
      if (!written) return std::unexpected(errors::from_database(written.error()));
      if (auto undone = conn.exec("rollback to savepoint upload_probe"); !undone) {
        return std::unexpected(errors::from_database(undone.error()));
      }
      return {};
    });
    if (!probe) return probe.error().response();
    const auto token = storage::sign_upload(service.signer_, *ref, grant, tokens::unix_now());
    return Response::json(200, {{"url", "/object/upload/sign/" + ref->bucket + "/" + ref->name +
                                            "?token=" + token},
                                {"token", token}});
  }

  Response upload_signed(std::string_view rest) const {
    auto ref = object_ref(rest);
    if (!ref) return ref.error().response();
    auto params = query_of(request);
    if (!params) return params.error().response();
    const auto token = http::query_value(*params, "token").value_or("");
    auto claims = check_token(service.signer_, token, TokenPurpose::upload, *ref, tokens::unix_now());
    if (!claims) return errors::invalid_signature(claims.error()).response();
    const auto grant = upload_grant(*claims);
    return store(service_role(), *ref, grant.owner, grant.upsert, false);
  }

  // The listing asked for in a body such as {prefix, limit, offset, sortBy, search}.
  static std::expected<ListQuery, StorageError> list_query(std::string bucket_id, const json& body) {
    ListQuery query;
    query.bucket = std::move(bucket_id);
    try {
      auto folder = folder_prefix(body.value("prefix", ""));
      if (!folder) return std::unexpected(errors::invalid_request(folder.error()));
      query.folder = *folder;
      query.search = body.value("search", "");
      query.limit = body.value("limit", 100);
      query.offset = body.value("offset", 0);
      if (const auto sort = body.find("sortBy"); sort != body.end() && sort->is_object()) {
        query.sort_column = sort->value("column", "name");
        const auto order = sort->value("order", "asc");
        if (order != "asc" && order != "desc") {
          return std::unexpected(errors::invalid_request("sortBy.order must be asc or desc"));
        }
        query.descending = order == "desc";
      }
    } catch (const json::exception&) {
      return std::unexpected(errors::invalid_request(
          "prefix, search and sortBy's column and order must be texts, limit and offset numbers"));
    }
    if (query.limit < 1 || query.limit > max_list_limit || query.offset < 0) {
      return std::unexpected(errors::invalid_request("limit must be from 1 to 1000 and offset at least 0"));
    }
    static const std::set<std::string> columns = {"name", "created_at", "updated_at", "last_accessed_at"};
    if (!columns.contains(query.sort_column)) {
      return std::unexpected(errors::invalid_request(
          "sortBy.column must be name, created_at, updated_at or last_accessed_at"));
    }
    return query;
  }

  Response list(std::string_view rest) const {
    auto bucket_id = bucket_ref(rest);
    if (!bucket_id) return bucket_id.error().response();
    auto body = json_body(request);
    if (!body) return body.error().response();
    auto query = list_query(*bucket_id, *body);
    if (!query) return query.error().response();
    if (auto found = bucket(*bucket_id); !found) return found.error().response();
    json entries;
    auto ran = run(caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto page = list_folder(conn, *query);
      if (!page) return std::unexpected(errors::from_database(page.error()));
      entries = std::move(*page);
      return {};
    });
    if (!ran) return ran.error().response();
    return Response::json(200, entries);
  }

  Response remove(std::string_view rest) const {
    auto bucket_id = bucket_ref(rest);
    if (!bucket_id) return bucket_id.error().response();
    auto body = json_body(request);
    if (!body) return body.error().response();
    const auto prefixes = body->find("prefixes");
    if (prefixes == body->end() || !prefixes->is_array() || prefixes->size() > max_batch) {
      return errors::invalid_request("prefixes must be a list of at most 1000 object names").response();
    }
    const auto names = strings_of(*prefixes);
    for (const auto& name : names) {
      if (auto problem = object_name_problem(name); !problem.empty()) {
        return errors::invalid_key(name, problem).response();
      }
    }
    if (auto found = bucket(*bucket_id); !found) return found.error().response();
    std::vector<Removed> removed;
    auto ran = run(caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto rows = delete_objects(conn, *bucket_id, names);
      if (!rows) return std::unexpected(errors::from_database(rows.error()));
      removed = std::move(*rows);
      return {};
    });
    if (!ran) return ran.error().response();
    json answer = json::array();
    for (auto& entry : removed) {
      service.files_.remove(*bucket_id, entry.version);
      answer.push_back(std::move(entry.row));
    }
    return Response::json(200, answer);
  }

  Response route() const {
    if (!request.path.starts_with(prefix)) return errors::unknown_route().response();
    std::string_view rest = std::string_view(request.path).substr(prefix.size());
    const auto take = [&rest](std::string_view head) {
      if (!rest.starts_with(head)) return false;
      rest.remove_prefix(head.size());
      return true;
    };
    const std::string_view method = request.method;
    const bool get = method == "GET" || method == "HEAD";
    const auto only = [&](bool allowed, auto&& operation) {
      return allowed ? operation() : errors::method_not_allowed(method).response();
    };
    if (take("object/sign/")) {
      if (get) return download_signed(rest);
      if (method != "POST") return errors::method_not_allowed(method).response();
      return rest.find('/') == std::string_view::npos ? sign_many(rest) : sign_one(rest);
    }
    if (take("render/image/sign/")) return only(get, [&] { return download_signed(rest); });
    if (take("object/upload/sign/")) {
      if (method == "POST") return sign_upload(rest);
      return only(method == "PUT", [&] { return upload_signed(rest); });
    }
    if (take("object/public/")) return only(get, [&] { return download_public(rest, false); });
    if (take("render/image/public/")) return only(get, [&] { return download_public(rest, true); });
    if (take("render/image/authenticated/")) return only(get, [&] { return download(caller, rest, true); });
    if (take("object/authenticated/")) return only(get, [&] { return download(caller, rest, false); });
    if (take("object/list/")) return only(method == "POST", [&] { return list(rest); });
    if (take("object/")) {
      if (get) return download(caller, rest, false);
      if (method == "POST") return upload(rest, false);
      if (method == "PUT") return upload(rest, true);
      return only(method == "DELETE", [&] { return remove(rest); });
    }
    return errors::unknown_route().response();
  }
};

StorageService::StorageService(db::Database& database, const tokens::Signer& signer,
                               StorageSettings settings)
    : database_(database), signer_(signer), settings_(std::move(settings)), files_(settings_.root) {
  sweeper_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, settings_.sweep_interval, [] { return false; }) &&
           !stop.stop_requested()) {
      sweep();
    }
  });
}

void StorageService::sweep() const {
  std::set<std::pair<std::string, std::string>> live;
  bool read = false;
  auto ran = database_.as_owner([&](db::Connection& conn) {
    auto versions = all_versions(conn);
    if (!versions) {
      spdlog::warn("storage: cannot read the stored versions: {}", versions.error().message);
      return false;
    }
    live.insert(versions->begin(), versions->end());
    read = true;
    return true;
  });
  // Without the list of live versions nothing may be removed.
  if (!ran || !read) return;
  files_.sweep(live, settings_.sweep_grace);
}

void StorageService::release(const std::string& bucket, const std::string& version) const {
  if (!bucket_id_problem(bucket).empty() || !is_version_id(version)) {
    spdlog::warn("storage: ignoring the release of a malformed version {}/{}", bucket, version);
    return;
  }
  std::optional<bool> in_use;
  std::string failure;
  auto ran = database_.as_caller(service_role(), [&](db::Connection& conn) {
    auto used = version_in_use(conn, bucket, version);
    if (!used) {
      failure = used.error().message;
      return false;
    }
    in_use = *used;
    return true;
  });
  if (!ran || !in_use) {
    spdlog::warn("storage: cannot tell whether version {} is still used: {}", version,
                 failure.empty() ? ran.error().message : failure);
    return;
  }
  if (!*in_use) files_.remove(bucket, version);
}

http::Response StorageService::handle(const http::Request& request, const db::Caller& caller) const {
  return Call{*this, request, caller}.route();
}

}  // namespace reelmark::backend::storage
