/*
 * Fetches one address into memory with a blocking libcurl transfer and reports progress as data
 * arrives. http_get checks the address, sets up a handle and runs it; during that run libcurl
 * calls on_data on the same thread, with a Transfer that lives on http_get's stack. on_data drops
 * the bodies of error pages, and http_get turns their status into an error once the transfer is
 * over.
 */
#include "plugins/updater/http_get.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace reelmark::shell::plugins::updater {
namespace {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// The state http_get and on_data share for one transfer. Both pointers are borrowed, so their
// targets must outlive curl_easy_perform.
struct Transfer {
  const FetchProgress* progress;
  CURL* curl;
  std::string body;
  bool started = false;
};

// Reports a good response once, from the first chunk or, for an empty body, from the end of
// http_get. libcurl gives -1 for an unknown length, which becomes nullopt; 0 is passed on as a
// real length.
void start(Transfer& transfer) {
  if (transfer.started) return;
  transfer.started = true;
  if (!transfer.progress->started) return;
  curl_off_t length = -1;
  curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  transfer.progress->started(length >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(length))
                                         : std::nullopt);
}

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // Taking fewer bytes than were delivered counts as a write error in libcurl, so a stop reaches
  // the caller as an error from http_get. The token is looked at only when data arrives.
  if (transfer.progress->stop.stop_requested()) return 0;  // libcurl ends the transfer
  long status = 0;
  curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {  // an error page: kept for nothing, reported as no progress
    // Claiming the bytes as taken lets the transfer finish, so that http_get can report the status
    // instead of a write error.
    return size * count;
  }
  start(transfer);
  transfer.body.append(data, size * count);
  if (transfer.progress->chunk) transfer.progress->chunk(size * count);
  return size * count;
}

}  // namespace

bool loopback_http_address(std::string_view url) {
  // Each prefix includes the colon or slash after the host; without it a longer host name that
  // begins with localhost would match.
  for (const std::string_view loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                                          "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
    if (url.starts_with(loopback)) return true;
  }
  return false;
}

bool allowed_address(std::string_view url) {
  return url.starts_with("https://") || loopback_http_address(url);
}

std::expected<Fetched, std::string> http_get(const std::string& url, std::chrono::milliseconds timeout,
                                             const FetchProgress& progress) {
  if (!allowed_address(url))
    return std::unexpected("refusing the address " + url + ": updates travel over https only");
  static std::once_flag global_init;
  // call_once makes other threads wait until the first one has finished the set-up, so no handle
  // is created before it.
  std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return std::unexpected("cannot start an HTTP transfer");
  Transfer transfer{.progress = &progress, .curl = curl.get(), .body = {}};
  // Zeroed because libcurl does not fill it for every failure; an empty text selects the generic
  // message below.
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
  // A transfer begun over https cannot be redirected down to plain http.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR,
                   url.starts_with("https://") ? "https" : "http,https");
  // Keeps libcurl from using signals for its time-outs, which would not suit a process with
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // A stalled server ends the transfer instead of holding it for the whole time-out.
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "Reelmark updater");
  const CURLcode code = curl_easy_perform(curl.get());
  if (code != CURLE_OK) {
    return std::unexpected("network error fetching " + url + ": " +
                           (error[0] != '\0' ? error : curl_easy_strerror(code)));
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    // Worded so the page can tell a missing manifest or a failing server from an unreachable one.
    return std::unexpected("the release server answered " + std::to_string(status) + " for " + url);
  }
  start(transfer);  // an empty body still starts
  return Fetched{.body = std::move(transfer.body)};
}

}  // namespace reelmark::shell::plugins::updater
