#pragma once
// HTTP request -> ApiRequest: which table or function, which action, and everything the query
// string, the Prefer/Accept/Range headers and the body ask for. Nothing is checked against the
// schema here.
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "http/message.hpp"
#include "rest/error.hpp"
#include "rest/query.hpp"

namespace reelmark::backend::rest {

enum class Action { read, insert, update, remove, call };

enum class ReturnPreference { minimal, representation, headers_only };
enum class Resolution { none, merge_duplicates, ignore_duplicates };

struct Preferences {
  std::optional<ReturnPreference> returning;  // absent: minimal for writes
  bool count = false;                         // count=exact (planned and estimated count exactly)
  Resolution resolution = Resolution::none;
  bool missing_default = false;  // missing=default: absent keys take the column default
  bool rollback = false;         // tx=rollback
};

// An embedded resource is addressed by the names (or aliases) leading to it; root is empty.
using EmbedPath = std::vector<std::string>;

// A filter parameter as sent; for functions called with GET a parameter may instead be an
// argument, so the parsed filter (or its parse error) is kept beside the text.
struct FilterParam {
  std::string key;
  std::string value;
  EmbedPath path;
  std::expected<Expr, ApiError> expr;
};

struct Page {
  std::optional<long long> limit;
  long long offset = 0;
};

struct ApiRequest {
  std::string target;  // table, view or function name
  Action action = Action::read;
  bool head = false;         // HEAD: the answer without a body
  bool read_method = false;  // GET or HEAD (for functions: called read-only)
  std::vector<SelectItem> select;
  bool select_given = false;  // a select= parameter was sent (writes return rows only then)
  std::vector<FilterParam> filters;
  std::map<EmbedPath, std::vector<OrderTerm>> order;
  std::map<EmbedPath, Page> pages;
  std::optional<std::pair<long long, std::optional<long long>>> range_header;  // Range: a-b
  Preferences prefer;
  bool single_object = false;  // Accept: application/vnd.pgrst.object+json
  bool strip_nulls = false;    // Accept: …;nulls=stripped
  std::optional<std::vector<std::string>> columns;
  std::optional<std::vector<std::string>> on_conflict;
  std::optional<nlohmann::json> body;
};

// The request path names the target, with or without the /rest/v1 prefix ("/rest/v1/projects",
// "/rpc/heartbeat").
std::expected<ApiRequest, ApiError> parse_request(const http::Request& request);

}  // namespace reelmark::backend::rest
