/*
 * Routes storage requests to their endpoints and runs the periodic removal of files that no row
 * names. Requests and the sweeper thread share one Context, which is built before the thread
 * starts and outlives it. A request passes through handle to route, which picks an endpoint from a
 * table by path and method. The sweep reads the live versions from the database and hands them to
 * the file store.
 */
#include "storage/service.hpp"

#include <condition_variable>
#include <mutex>
#include <set>

#include <spdlog/spdlog.h>

#include "storage/context.hpp"
#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {
namespace {

constexpr std::string_view prefix = "/storage/v1/";

http::Response route(const Call& call) {
  const auto& request = call.request;
  if (!request.path.starts_with(prefix)) return errors::unknown_route().response();
  const std::string_view rest = std::string_view(request.path).substr(prefix.size());
  const std::string_view method = request.method;

  using Endpoint = http::Response (*)(const Call&, std::string_view);
  struct Route {
    std::string_view head;    // the operation's prefix after /storage/v1/
    std::string_view method;  // "GET" answers HEAD as well
    Endpoint endpoint;
  };
  // The first route whose head the path begins with decides; a method it does not list is
  // refused rather than tried against a shorter head ("object/public/…" never uploads).
  static constexpr Route routes[] = {
      {"object/sign/", "GET", download_signed},
      {"object/sign/", "POST", sign_urls},
      {"render/image/sign/", "GET", download_signed},
      {"object/upload/sign/", "POST", sign_upload_url},
      {"object/upload/sign/", "PUT", upload_signed},
      {"object/public/", "GET", download_public},
      {"render/image/public/", "GET", render_public},
      {"render/image/authenticated/", "GET", render},
      {"object/authenticated/", "GET", download},
      {"object/list/", "POST", list_objects},
      {"object/", "GET", download},
      {"object/", "POST", upload},
      {"object/", "PUT", replace},
      {"object/", "DELETE", remove_objects},
  };
  // Stays empty until a row's head matches, then fixes that head for the rest of the scan. This
  // needs rows with equal heads side by side and longer heads above shorter ones. PUT on
  // "object/public/b/a.png" settles on "object/public/", finds no PUT before the head changes and
  // ends as method not allowed, although "object/" further down lists PUT.
  std::string_view head;
  for (const auto& r : routes) {
    if (head.empty()) {
      if (!rest.starts_with(r.head)) continue;
      head = r.head;
    } else if (r.head != head) {
      break;
    }
    if (r.method == method || (r.method == "GET" && method == "HEAD")) {
      // The endpoint gets what follows the head: "object/public/b/a.png" arrives as "b/a.png".
      return r.endpoint(call, rest.substr(head.size()));
    }
  }
  if (!head.empty()) return errors::method_not_allowed(method).response();
  return errors::unknown_route().response();
}

}  // namespace

StorageService::StorageService(db::Database& database, const tokens::Signer& signer, StorageSettings settings)
    : context_(std::make_unique<Context>(Context{database, signer, settings, ObjectFiles(settings.root)})) {
  // Started in the body, when context_ is already set, because the thread uses it through this.
  sweeper_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is constantly false, so wait_for returns false on a timeout and on a stop
    // request alike, and stop_requested tells them apart. A stop wakes the wait at once; the first
    // sweep comes one full interval after the start.
    while (!wake.wait_for(lock, stop, context_->settings.sweep_interval, [] { return false; }) &&
           !stop.stop_requested()) {
      sweep();
    }
  });
}

// Defined here and not in the header because destroying the unique_ptr needs the complete Context.
// A sweep under way is finished before the thread is joined.
StorageService::~StorageService() = default;

void StorageService::sweep() const {
  std::set<std::pair<std::string, std::string>> live;
  bool read = false;
  auto ran = context_->database.as_owner([&](db::Connection& conn) {
    auto versions = all_versions(conn);
    if (!versions) {
      spdlog::warn("storage: cannot read the stored versions: {}", versions.error().message);
      return false;
    }
    live.insert(versions->begin(), versions->end());
    // Set only once the list is complete, so an empty set from a failed read cannot be taken for a
    // store without objects.
    read = true;
    return true;
  });
  // Without the list of live versions nothing may be removed.
  if (!ran || !read) return;
  // An upload committed after the list was read is missing from live, and only the age of its file
  // protects it. The grace period must therefore be longer than the time from writing a file to
  // committing its row.
  context_->files.sweep(live, context_->settings.sweep_grace);
}

void StorageService::release(const std::string& bucket, const std::string& version) const {
  // The qualification is needed: inside the class, plain release would find this two-argument
  // member and not the free function.
  storage::release(*context_, bucket, version);
}

http::Response StorageService::handle(const http::Request& request, const db::Caller& caller) const {
  return route(Call{*context_, request, caller});
}

}  // namespace reelmark::backend::storage
