/*
 * Answers font requests from a folder of font packages. A request is first checked for its method,
 * then its path picks either a stylesheet joined from per-weight files or a single font file.
 * Names from the request pass the parsers of fonts/stylesheet.hpp before they become part of a
 * file path. The root folder is the only state and does not change after construction, so the
 * handlers share nothing they could alter.
 */
#include "fonts/service.hpp"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "files/atomic_file.hpp"
#include "fonts/stylesheet.hpp"
#include "http/request_reader.hpp"

namespace reelmark::backend::fonts {
namespace {

constexpr std::string_view prefix = "/fonts/v1";
// Stylesheets may change when the packages are updated; a font file's name says its family,
// subset and weight, so a browser may keep it.
constexpr std::string_view stylesheet_cache = "public, max-age=86400";
// One year in seconds. Because a browser may not ask again in that time, changed font bytes need a
// new file name to be seen.
constexpr std::string_view file_cache = "public, max-age=31536000, immutable";

std::string_view error_name(int status) {
  switch (status) {
    case 404:
      return "not_found";
    case 405:
      return "method_not_allowed";
    case 500:
      return "internal";
    default:
      return "bad_request";
  }
}

http::Response error(int status, std::string_view message) {
  return http::Response::json(
      status, {{"error", std::string(error_name(status))}, {"message", std::string(message)}});
}

// Builds the 200 answers for both routes; nosniff makes the browser hold to the declared type.
http::Response content(std::string type, std::string_view cache, std::string body) {
  http::Response response;
  response.headers = {{"Content-Type", std::move(type)},
                      {"Cache-Control", std::string(cache)},
                      {"X-Content-Type-Options", "nosniff"}};
  response.body = std::move(body);
  return response;
}

}  // namespace

FontService::FontService(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code ignored;
  // A missing root is only logged: construction goes on and requests for fonts then end in 404.
  // The error_code overload keeps a failed lookup from throwing.
  if (!std::filesystem::is_directory(root_, ignored)) {
    spdlog::warn("fonts: {} is not a folder; brand fonts will not be served", root_.string());
  }
}

http::Response FontService::handle(const http::Request& request) const {
  if (request.method != "GET" && request.method != "HEAD") {
    return error(405, "the font API only answers GET");
  }
  // The request must already have been routed by the prefix, which is cut off by length without
  // being compared: "/fonts/v1/css2" leaves "/css2". A path shorter than the prefix would make
  // substr throw.
  const std::string_view path = std::string_view(request.path).substr(prefix.size());
  if (path == "/css2") return stylesheet(request);
  constexpr std::string_view files = "/files/";
  if (path.starts_with(files)) return font_file(path.substr(files.size()));
  return error(404, "no font resource at " + request.path);
}

http::Response FontService::stylesheet(const http::Request& request) const {
  const auto params = http::read_query(request);
  if (!params) return error(400, "the query is not properly encoded");
  const auto family = http::query_value(*params, "family");
  if (!family) return error(400, "the query names no family");
  const auto asked = parse_family(*family);
  if (!asked) return error(400, asked.error());

  const auto folder = root_ / asked->package;
  std::string css;
  bool known = false;
  // Weights are ascending, so the joined rules are too. A weight the package lacks is skipped:
  // asking for 400 and 500 where only 400.css exists answers with the 400 rules alone.
  for (const int weight : asked->weights) {
    const auto file = folder / (std::to_string(weight) + ".css");
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) continue;
    auto rules = files::read_whole(file);
    // The file was there a moment ago, so a failed read is a server error and not a missing
    // weight.
    if (!rules) {
      spdlog::error("fonts: {}", rules.error());
      return error(500, "the font's stylesheet could not be read");
    }
    known = true;
    css += point_at_endpoint(*rules, asked->package);
  }
  // Reached with no stylesheet found; the folder's existence tells a known family without these
  // weights from an unknown one.
  if (!known) {
    std::error_code missing;
    return std::filesystem::is_directory(folder, missing)
               ? error(404, "the family \"" + *family + "\" has none of the weights asked for")
               : error(404, "unknown font family \"" + *family + "\"");
  }
  return content("text/css; charset=utf-8", stylesheet_cache, std::move(css));
}

http::Response FontService::font_file(std::string_view rest) const {
  // Splits at the first slash: "inter/a.woff2" gives package "inter" and name "a.woff2". A further
  // slash stays in the name, which font_file_type then refuses.
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return error(404, "no font file named");
  const auto package = rest.substr(0, slash);
  const auto name = rest.substr(slash + 1);
  const auto type = font_file_type(name);
  // Both parts are checked before the path is built, so neither can hold ".." or a slash and leave
  // the package's files folder.
  if (!is_package_name(package) || type.empty()) return error(404, "no such font file");
  auto bytes = files::read_whole(root_ / std::string(package) / "files" / std::string(name));
  if (!bytes) return error(404, "no such font file");
  return content(std::string(type), file_cache, std::move(*bytes));
}

}  // namespace reelmark::backend::fonts
