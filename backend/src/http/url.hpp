#pragma once
// Percent-encoding as request targets carry it. Services read their query parameters through
// these, so every service decodes the same way.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelmark::backend::http {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Decodes %XX escapes (and '+' as a space when plus_is_space, as in query strings).
// nullopt when an escape is cut short or not hexadecimal.
[[nodiscard]] std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);

// The decoded name=value pairs of a raw query in their order; a pair without '=' has an empty
// value; nullopt when any part is badly encoded.
[[nodiscard]] std::optional<QueryParams> parse_query(std::string_view query);

// First value of the named parameter, or nullopt.
[[nodiscard]] std::optional<std::string> query_value(const QueryParams& params, std::string_view name);

}  // namespace reelmark::backend::http
