/*
 * Creates libcurl easy handles after one global initialisation, whose result later calls reuse.
 */
#include "auth/curl_handle.hpp"

namespace reelmark::backend::auth {

CurlHandle new_curl() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!ready) return nullptr;
  return CurlHandle(curl_easy_init());
}

}  // namespace reelmark::backend::auth
