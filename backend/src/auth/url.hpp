#pragma once
// Addresses the auth endpoints write: query and fragment parameters for redirects, and the
// rule for which redirect targets may be used. Reading queries is http/url.hpp's job.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http/url.hpp"

namespace reelmark::backend::auth {

using Params = http::QueryParams;

// Percent-encodes everything but unreserved characters.
[[nodiscard]] std::string url_encode(std::string_view text);
// "k=v&k2=v2", encoded.
[[nodiscard]] std::string encode_params(const Params& params);

// Adds params to the address's query (before any fragment).
[[nodiscard]] std::string with_query(std::string_view address, const Params& params);
// Replaces the address's fragment with params.
[[nodiscard]] std::string with_fragment(std::string_view address, const Params& params);

// Whether a redirect target may be used: the site address or one of the allowed patterns,
// where '*' matches any run of characters except '/' and '**' any run at all. The target's
// query and fragment are not compared; a target holding spaces or control characters never
// passes.
[[nodiscard]] bool redirect_allowed(std::string_view target, std::string_view site_url,
                                    const std::vector<std::string>& allowed);

// Why an address cannot be registered as an outside application's redirect, or nothing when it
// can: it must be absolute (a valid scheme before the colon), without a fragment, spaces or
// wildcards, and its scheme must not be one a browser runs or reads in place (javascript:,
// data:, vbscript:, file:, blob:, about:, filesystem:). The consent page sends the browser to it
// from the application's own origin, where such an address would run as the signed-in user.
[[nodiscard]] std::optional<std::string> client_redirect_refusal(std::string_view uri);

}  // namespace reelmark::backend::auth
