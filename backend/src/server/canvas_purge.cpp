/*
 * Has the sync service delete stored files by prefix and sums up its answers in one JSON record.
 * The three public methods differ only in action, id parameter and prefix, and share one loop.
 * Each round signs a token, posts an empty request and adds the reply's counts, survivors and
 * errors to the record. The loop ends when the service no longer reports `truncated`, at the first
 * problem, or after max_calls rounds. Work done before a problem stays counted in the record.
 */
#include "server/canvas_purge.hpp"

#include <expected>
#include <utility>
#include <vector>

#include "auth/curl_handle.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::server {
namespace {

// The service answers `truncated` after a bounded number of keys; this many calls walk
// a project of that many pages.
constexpr int max_calls = 100;
// Bounds one whole request, so a purge of 100 calls can block its caller for up to 12000 seconds.
constexpr long call_timeout_seconds = 120;
// Longer than the call timeout, so a token does not expire while its own request is still running.
constexpr std::int64_t token_lifetime_seconds = 300;

// libcurl may deliver the body in several pieces, which are not null-terminated, hence the append
// by length. Returning anything but the number of bytes received would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

struct Answer {
  long status = 0;
  std::string body;
};

// An error here means that no complete answer arrived. An HTTP error status is still an Answer,
// which the caller has to judge.
std::expected<Answer, std::string> post(const std::string& url, const std::string& token) {
  const auto curl = auth::new_curl();
  if (!curl) return std::unexpected("the HTTP client could not start");
  // libcurl keeps only a pointer to this list, so it has to live until the transfer is over.
  auth::CurlList headers(curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str()));
  Answer answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, call_timeout_seconds);
  // Keeps libcurl from using signals for its timeouts, which is required in a program with several
  // threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  if (const CURLcode rc = curl_easy_perform(curl.get()); rc != CURLE_OK) {
    return std::unexpected(std::string("the sync service could not be reached: ") + curl_easy_strerror(rc));
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
  return answer;
}

}  // namespace

// Trailing slashes go because the request path starts with one. The signer is held by reference
// and must outlive this object.
CanvasPurge::CanvasPurge(std::string sync_url, const tokens::Signer& signer)
    : sync_url_(std::move(sync_url)), signer_(signer) {
  while (!sync_url_.empty() && sync_url_.back() == '/') sync_url_.pop_back();
}

// The service receives only the id; the prefix is there to label failures in the record.
nlohmann::json CanvasPurge::purge_project(const std::string& project_id) const {
  return purge("purge-project", "projectId=" + project_id, "whiteboard/" + project_id + "/");
}

nlohmann::json CanvasPurge::purge_document(const std::string& document_id) const {
  return purge("purge-document", "documentId=" + document_id, "whiteboard/unscoped/" + document_id + "/");
}

nlohmann::json CanvasPurge::purge_user(const std::string& user_id) const {
  return purge("purge-user", "userId=" + user_id, "whiteboard/users/" + user_id + "/");
}

// Uuids need no escaping in a query, so `query` is sent as it is.
nlohmann::json CanvasPurge::purge(std::string_view action, const std::string& query,
                                  const std::string& prefix) const {
  // The lists are created up front, so a purge without problems still has both of them, empty.
  nlohmann::json record{{"attempted", 0},
                        {"removed", 0},
                        {"failures", nlohmann::json::array()},
                        {"survivors", nlohmann::json::array()}};
  const auto fail = [&](std::string_view stage, std::string message) {
    record["failures"].push_back(
        {{"bucket", "r2"}, {"prefix", prefix}, {"stage", stage}, {"message", std::move(message)}});
  };
  const auto url = sync_url_ + "/assets/" + std::string(action) + "?" + query;
  for (int call = 0; call < max_calls; ++call) {
    // A new token for every call, because a long walk can outlast the lifetime of a single one.
    const auto now = tokens::unix_now();
    const auto token = signer_.sign(
        {{"iss", "reelmark"}, {"role", "service_role"}, {"iat", now}, {"exp", now + token_lifetime_seconds}});
    const auto answer = post(url, token);
    if (!answer) {
      fail("remove", answer.error());
      return record;
    }
    if (answer->status < 200 || answer->status >= 300) {
      fail("remove", std::string(action) + " returned " + std::to_string(answer->status));
      return record;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so one test covers both cases.
    const auto reply = nlohmann::json::parse(answer->body, nullptr, false);
    if (!reply.is_object()) {
      fail("verify", "unreadable purge response: not a JSON object");
      return record;
    }
    // A field that is missing or not an integer counts as 0.
    const auto count = [&](const char* field) {
      const auto found = reply.find(field);
      return found != reply.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
    };
    // Each reply counts its own call only, so replies of 1000 and 500 add up to 1500.
    record["attempted"] = record["attempted"].get<std::int64_t>() + count("attempted");
    record["removed"] = record["removed"].get<std::int64_t>() + count("removed");
    const auto texts = [&](const char* field) {
      std::vector<std::string> found;
      if (const auto list = reply.find(field); list != reply.end() && list->is_array()) {
        for (const auto& item : *list) {
          if (item.is_string()) found.push_back(item.get<std::string>());
        }
      }
      return found;
    };
    for (const auto& path : texts("survivors"))
      record["survivors"].push_back({{"bucket", "r2"}, {"path", path}});
    // A 2xx reply can still list errors; each becomes a failure and so ends the loop below.
    for (auto& error : texts("errors")) fail("remove", std::move(error));
    // Only a JSON true asks for another call; a missing field or any other value ends the walk.
    const auto truncated = reply.find("truncated");
    // Survivors and errors stay: another call would only meet them again.
    if (truncated == reply.end() || *truncated != true || !record["failures"].empty() ||
        !record["survivors"].empty()) {
      return record;
    }
  }
  fail("list", "worker stopped at its page guard; prefix not fully enumerated");
  return record;
}

}  // namespace reelmark::backend::server
