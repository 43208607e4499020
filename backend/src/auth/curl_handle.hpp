#pragma once
// libcurl handles for the outgoing calls (SMTP, OpenID Connect providers), owned by RAII.
#include <memory>

#include <curl/curl.h>

namespace reelmark::backend::auth {

struct CurlDeleter {
  void operator()(CURL* curl) const noexcept { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, SlistDeleter>;

// A fresh easy handle (libcurl initialised once per process); null when libcurl cannot start.
[[nodiscard]] CurlHandle new_curl();

}  // namespace reelmark::backend::auth
