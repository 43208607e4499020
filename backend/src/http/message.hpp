#pragma once
// The HTTP request and answer as every backend service sees them. The server turns Beast's
// messages into these and back, so services (auth, rest, storage, functions) stay free of
// Beast and are tested with plain values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace reelmark::backend::http {

using Headers = std::vector<std::pair<std::string, std::string>>;

// ASCII case-insensitive comparison, as header names compare.
[[nodiscard]] bool iequals(std::string_view a, std::string_view b);
// Value of the first header with this name (case-insensitive), empty when absent.
[[nodiscard]] std::string_view find_header(const Headers& headers, std::string_view name);

struct Request {
  std::string method;  // upper case: GET, HEAD, POST, PATCH, PUT, DELETE, OPTIONS
  std::string path;    // decoded path without the query, e.g. "/rest/v1/projects"
  std::string query;   // raw text after '?', still percent-encoded; empty when absent
  Headers headers;     // names as sent
  std::string body;

  // Value of the first header with this name (case-insensitive), empty when absent.
  [[nodiscard]] std::string_view header(std::string_view name) const;
};

struct Response {
  int status = 200;
  Headers headers;
  std::string body;

  // Value of the first header with this name (case-insensitive), empty when absent.
  [[nodiscard]] std::string_view header(std::string_view name) const;

  // A JSON answer with Content-Type application/json.
  static Response json(int status, const nlohmann::json& body);
};

}  // namespace reelmark::backend::http
