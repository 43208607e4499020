/*
 * Turns an HTTP request into an ApiRequest without consulting the schema. The path and method fix
 * the target and action; then the headers, the query parameters and, for methods other than GET
 * and HEAD, the body fill in the same object, and the first failure ends the work with its
 * ApiError. Filters are the exception: a filter that does not parse is stored with its error and
 * judged at the end, because a function's parameter may be an argument and not a filter.
 */
#include "rest/request.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "http/request_reader.hpp"
#include "rest/grammar.hpp"

namespace reelmark::backend::rest {
namespace {

constexpr std::string_view prefix = "/rest/v1";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
bool iequals(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The result has one part more than there are separators, so it is never empty and callers may use
// front() and back() unchecked. Empty parts are kept: "a..b" gives a, an empty part and b. The
// parts are views into text and last only as long as it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be digits: "12a", " 5", "+5" and empty text give nothing, and so does a
// number too large for long long.
std::optional<long long> whole_number(std::string_view text) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Preferences may be spread over several Prefer headers or listed in one with commas. When two set
// the same field, the later one wins.
void read_preferences(const http::Request& request, Preferences& prefer) {
  for (const auto& [name, value] : request.headers) {
    if (!iequals(name, "prefer")) continue;
    for (std::string_view item : split(value, ',')) {
      item = trim(item);
      if (item == "return=minimal") prefer.returning = ReturnPreference::minimal;
      else if (item == "return=representation") prefer.returning = ReturnPreference::representation;
      else if (item == "return=headers-only") prefer.returning = ReturnPreference::headers_only;
      else if (item == "count=exact" || item == "count=planned" || item == "count=estimated")
        prefer.count = true;
      else if (item == "resolution=merge-duplicates") prefer.resolution = Resolution::merge_duplicates;
      else if (item == "resolution=ignore-duplicates") prefer.resolution = Resolution::ignore_duplicates;
      else if (item == "missing=default") prefer.missing_default = true;
      else if (item == "missing=null") prefer.missing_default = false;
      else if (item == "tx=rollback") prefer.rollback = true;
      else if (item == "tx=commit") prefer.rollback = false;
      // Other preferences (handling, timezone, params) are optional hints; they are ignored.
    }
  }
}

// Entries are tried in the order sent and quality values are not weighed: "text/csv,
// application/json" settles on the second. A missing or empty header leaves the defaults in place.
std::expected<void, ApiError> read_accept(const http::Request& request, ApiRequest& out) {
  std::string_view accept = trim(request.header("accept"));
  if (accept.empty()) return {};
  // The client sends one media type; take the first acceptable one of a list.
  for (std::string_view entry : split(accept, ',')) {
    auto params = split(entry, ';');
    std::string_view type = trim(params.front());
    bool stripped =
        std::ranges::any_of(params, [](std::string_view p) { return trim(p) == "nulls=stripped"; });
    if (type == "application/vnd.pgrst.object+json" || type == "application/vnd.pgrst.object") {
      out.single_object = true;
      out.strip_nulls = stripped;
      return {};
    }
    if (type == "application/json" || type == "application/vnd.pgrst.array+json" || type == "*/*" ||
        type == "application/*") {
      out.strip_nulls = stripped;
      return {};
    }
  }
  return std::unexpected(errors::not_acceptable(std::string(accept)));
}

// Range: 0-24 (items). Anything that is not a range of items is ignored, as HTTP allows.
std::expected<void, ApiError> read_range(const http::Request& request, ApiRequest& out) {
  std::string_view range = trim(request.header("range"));
  if (range.starts_with("items=")) range.remove_prefix(6);
  auto dash = range.find('-');
  if (range.empty() || dash == std::string_view::npos) return {};
  auto first = whole_number(range.substr(0, dash));
  // "-5" ends here: the text before the dash is empty, so there is no first number and the header
  // is ignored.
  if (!first) return {};
  std::optional<long long> last;
  // "10-" has nothing after the dash, so last stays absent and the range is open-ended. "10-5" is
  // the one form answered with an error.
  if (dash + 1 < range.size()) {
    last = whole_number(range.substr(dash + 1));
    if (!last) return {};
    if (*last < *first)
      return std::unexpected(errors::invalid_range(
          "The lower boundary must be lower than or equal to the upper boundary in the Range header."));
  }
  out.range_header = {*first, last};
  return {};
}

// Both headers are checked whatever the method, and only public, or no value, passes.
std::expected<void, ApiError> read_profile(const http::Request& request) {
  for (std::string_view name : {"accept-profile", "content-profile"}) {
    std::string_view schema = trim(request.header(name));
    if (!schema.empty() && schema != "public") {
      return std::unexpected(errors::schema_not_exposed(std::string(schema)));
    }
  }
  return {};
}

EmbedPath path_of(std::vector<std::string_view> parts) { return EmbedPath(parts.begin(), parts.end()); }

// Errors in select, columns, on_conflict, order, limit and offset are returned at once. A logic
// group or filter that fails to parse still returns success here, with the error kept in its entry
// in out.filters.
std::expected<void, ApiError> read_parameter(std::string key, std::string value, ApiRequest& out) {
  if (key == "select") {
    auto select = grammar::parse_select(value);
    if (!select) return std::unexpected(select.error());
    out.select = std::move(*select);
    out.select_given = true;
    return {};
  }
  if (key == "columns" || key == "on_conflict") {
    auto names =
        grammar::parse_columns(key == "columns" ? "columns parameter" : "on_conflict parameter", value);
    if (!names) return std::unexpected(names.error());
    (key == "columns" ? out.columns : out.on_conflict) = std::move(*names);
    return {};
  }
  // The last one or two dot-separated parts say what the parameter is; the parts before them
  // name the embedded resource it applies to.
  auto parts = split(key, '.');
  std::string_view last = parts.back();
  if (last == "order" || last == "limit" || last == "offset") {
    // "actors.order" applies to the path [actors], while a plain "order" gives the empty path,
    // which stands for the root.
    EmbedPath path = path_of({parts.begin(), parts.end() - 1});
    if (last == "order") {
      auto terms = grammar::parse_order(value);
      if (!terms) return std::unexpected(terms.error());
      // A repeated order for the same path replaces the earlier one. Limit and offset share one
      // entry per path, so either may come first.
      out.order[path] = std::move(*terms);
      return {};
    }
    auto number = whole_number(value);
    if (!number) {
      return std::unexpected(
          errors::parse(std::string(last) + " parameter", value, "expected a whole number of at least 0"));
    }
    if (last == "limit") out.pages[path].limit = *number;
    else out.pages[path].offset = *number;
    return {};
  }
  if (last == "or" || last == "and") {
    // "actors.not.or" drops two parts and leaves the path [actors]; "actors.or" drops one and
    // leaves the same path.
    bool negated = parts.size() >= 2 && parts[parts.size() - 2] == "not";
    EmbedPath path = path_of({parts.begin(), parts.end() - (negated ? 2 : 1)});
    auto expr = grammar::parse_logic(last == "and", negated, value);
    out.filters.push_back({std::move(key), std::move(value), std::move(path), std::move(expr)});
    return {};
  }
  EmbedPath path = path_of({parts.begin(), parts.end() - 1});
  // The lambda gathers either parse error into one expected that can be stored. It has to run
  // before key is moved below, because last is a view into key.
  std::expected<Expr, ApiError> expr = [&]() -> std::expected<Expr, ApiError> {
    auto field = grammar::parse_field(last);
    if (!field) return std::unexpected(field.error());
    auto condition = grammar::parse_filter(std::move(*field), value);
    if (!condition) return std::unexpected(condition.error());
    Expr e;
    e.condition = std::move(*condition);
    return e;
  }();
  out.filters.push_back({std::move(key), std::move(value), std::move(path), std::move(expr)});
  return {};
}

std::expected<void, ApiError> read_query(const http::Request& request, ApiRequest& out) {
  const std::string_view query = request.query;
  auto params = http::read_query(request);
  if (!params) {
    return std::unexpected(errors::parse("query string", std::string(query), "invalid percent-encoding"));
  }
  for (auto& [key, value] : *params) {
    // A NUL byte cannot reach the database inside text, so it is refused rather than cut off.
    if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos) {
      return std::unexpected(errors::parse("query string", std::string(query), "NUL byte in a parameter"));
    }
    // Parameters are read in the order sent, and the first error stops the loop.
    if (auto read = read_parameter(std::move(key), std::move(value), out); !read) return read;
  }
  return {};
}

// Three outcomes are told apart: a body that fails to parse is an error, a parsed one is moved
// into out, and a missing one becomes an empty object for a function call, so that it reads as no
// arguments. For other actions a missing body leaves out.body untouched.
std::expected<void, ApiError> read_body(const http::Request& request, ApiRequest& out) {
  auto body = http::read_json(request);
  if (!body) return std::unexpected(errors::invalid_body("The request body is not valid JSON."));
  if (*body) {
    out.body = std::move(**body);
  } else if (out.action == Action::call) {
    out.body = nlohmann::json::object();
  }
  return {};
}

}  // namespace

std::expected<ApiRequest, ApiError> parse_request(const http::Request& request) {
  std::string_view path = request.path;
  if (path.starts_with(prefix)) path.remove_prefix(prefix.size());
  bool rpc = path.starts_with("/rpc/");
  // "/rest/v1/films" is "/films" by now and loses one character; "/rest/v1/rpc/search" is
  // "/rpc/search" and loses five. The min covers an empty path, since removing more than the view
  // holds is undefined.
  path.remove_prefix(std::min(path.size(), rpc ? std::size_t{5} : std::size_t{1}));
  // The target must be a single non-empty segment, so "/rpc/" and "/films/1" are both refused.
  if (path.empty() || path.find('/') != std::string_view::npos) {
    return std::unexpected(errors::invalid_path());
  }

  ApiRequest out;
  out.target = std::string(path);
  const std::string& method = request.method;
  out.read_method = method == "GET" || method == "HEAD";
  out.head = method == "HEAD";
  // A function accepts GET, HEAD and POST; read_method, set above, keeps the reading calls apart
  // from POST.
  if (rpc && (out.read_method || method == "POST")) out.action = Action::call;
  else if (rpc) return std::unexpected(errors::method_not_allowed(method));
  else if (out.read_method) out.action = Action::read;
  else if (method == "POST") out.action = Action::insert;
  else if (method == "PATCH") out.action = Action::update;
  else if (method == "DELETE") out.action = Action::remove;
  else return std::unexpected(errors::method_not_allowed(method));

  if (auto r = read_profile(request); !r) return std::unexpected(r.error());
  if (auto r = read_accept(request, out); !r) return std::unexpected(r.error());
  read_preferences(request, out.prefer);
  // A Range header on a writing method or a POST call is not looked at, so a malformed one cannot
  // fail the request.
  if (out.read_method) {
    if (auto r = read_range(request, out); !r) return std::unexpected(r.error());
  }
  if (auto r = read_query(request, out); !r) return std::unexpected(r.error());
  // select_given stays false here, so later code can tell this default from a select the client
  // sent.
  if (!out.select_given) out.select = {SelectItem::star()};
  if (!out.read_method) {
    if (auto r = read_body(request, out); !r) return std::unexpected(r.error());
  }
  // A table's filters are always filters; a function's are sorted out once its arguments are known.
  if (out.action != Action::call) {
    // Errors stored by read_parameter surface here, the first in request order. For a call they
    // stay in the filters, next to the parameter's raw key and value.
    for (const auto& filter : out.filters) {
      if (!filter.expr) return std::unexpected(filter.expr.error());
    }
  }
  return out;
}

}  // namespace reelmark::backend::rest
