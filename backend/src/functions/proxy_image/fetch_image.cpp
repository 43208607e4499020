/*
 * Downloads one image over http or https with libcurl and hands back its type and bytes, or the
 * status and message to answer with. The scheme is checked before anything is sent, then a single
 * blocking transfer runs with two callbacks: one asks the address policy before each socket is
 * opened, the other gathers the body under the size cap. Both write to one Transfer on the stack
 * of fetch_image, which reads its flags afterwards, ahead of libcurl's own result code. Last come
 * the response status and the content type.
 */
#include "functions/proxy_image/fetch_image.hpp"

#include <curl/curl.h>

#include <memory>
#include <string_view>

#include "auth/curl_handle.hpp"

namespace reelmark::backend::functions::proxy_image {
namespace {

// State of one fetch, reached by both callbacks through their data pointer, so it must outlive
// curl_easy_perform. The two flags keep the reason for an abort, which libcurl's result code alone
// would not tell.
struct Transfer {
  const AddressPolicy* allowed;
  std::size_t max_bytes;
  std::string body;
  bool refused_address = false;
  bool too_large = false;
};

// Called by libcurl for every connection it opens, after resolving.
curl_socket_t open_checked_socket(void* data, curlsocktype, curl_sockaddr* address) {
  auto& transfer = *static_cast<Transfer*>(data);
  // The policy sees the resolved address that is about to be connected to, not the host name. The
  // flag stays set even if libcurl goes on to another address of the host, so one refusal fails
  // the whole fetch.
  if (!(*transfer.allowed)(&address->addr)) {
    transfer.refused_address = true;
    return CURL_SOCKET_BAD;
  }
  return ::socket(address->family, address->socktype, address->protocol);
}

std::size_t collect(char* bytes, std::size_t size, std::size_t count, void* data) {
  auto& transfer = *static_cast<Transfer*>(data);
  const std::size_t length = size * count;
  // Checked before appending, so body never grows past max_bytes; a body of exactly max_bytes is
  // still accepted.
  if (transfer.body.size() + length > transfer.max_bytes) {
    transfer.too_large = true;
    return 0;  // aborts the transfer
  }
  transfer.body.append(bytes, length);
  return length;
}

// With no flags set, curl_url_set also refuses text without a scheme, such as "example.com/a.png".
bool has_web_scheme(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* scheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
  // A view into memory that curl_free releases, so the comparison has to come first.
  const std::string_view value(scheme);
  const bool web = value == "http" || value == "https";
  curl_free(scheme);
  return web;
}

}  // namespace

std::expected<FetchedImage, FetchError> fetch_image(const std::string& url, const FetchLimits& limits,
                                                    const AddressPolicy& allowed) {
  if (url.size() > 4096 || !has_web_scheme(url)) {
    return std::unexpected(FetchError{400, "only http and https addresses can be fetched"});
  }
  auto curl = auth::new_curl();
  if (!curl) return std::unexpected(FetchError{502, "the image could not be fetched"});
  Transfer transfer{&allowed, limits.max_bytes, {}};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // has_web_scheme saw only the first address; this holds redirect targets to the same schemes.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.max_redirects);
  // A proxy would make the checked address the proxy's, not the image host's.
  curl_easy_setopt(handle, CURLOPT_PROXY, "");
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Stops a response whose announced length is over the cap; collect covers a body that comes
  // without a length.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, open_checked_socket);
  curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Reelmark image proxy");

  const CURLcode code = curl_easy_perform(handle);
  // The flags go first: a transfer stopped by a callback also ends with an error code, which would
  // otherwise be answered as a plain 502.
  if (transfer.refused_address) {
    return std::unexpected(FetchError{400, "the address is not allowed"});
  }
  if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    return std::unexpected(FetchError{413, "the image is larger than the proxy allows"});
  }
  if (code == CURLE_TOO_MANY_REDIRECTS) return std::unexpected(FetchError{502, "too many redirects"});
  if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    return std::unexpected(FetchError{400, "only http and https addresses can be fetched"});
  }
  if (code != CURLE_OK) return std::unexpected(FetchError{502, curl_easy_strerror(code)});
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    return std::unexpected(FetchError{502, "the image host answered " + std::to_string(status)});
  }
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  // A response without a content type is taken as PNG. Parameters are cut off, so "image/jpeg;
  // q=1" becomes "image/jpeg".
  std::string content_type = type == nullptr ? "image/png" : std::string(type);
  content_type = content_type.substr(0, content_type.find(';'));
  while (!content_type.empty() && content_type.back() == ' ') content_type.pop_back();
  // The type is later written into a data: URL, where a comma would end the header early.
  if (!content_type.starts_with("image/") || content_type.find_first_of(" ,\"") != std::string::npos) {
    return std::unexpected(FetchError{415, "the address does not answer with an image"});
  }
  return FetchedImage{std::move(content_type), std::move(transfer.body)};
}

}  // namespace reelmark::backend::functions::proxy_image
