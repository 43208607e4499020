/*
 * Looks headers up without regard to case, through one function for requests and responses, and
 * builds JSON answers.
 */
#include "http/message.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "http/json_text.hpp"

namespace reelmark::backend::http {

// Sizes are compared first because std::equal would otherwise read past a shorter b.
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The first match wins when a name repeats, and a missing header reads the same as an empty one.
// The result points into headers and must not outlive them.
std::string_view find_header(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (iequals(key, name)) return value;
  }
  return {};
}

std::string_view Request::header(std::string_view name) const { return find_header(headers, name); }

std::string_view Response::header(std::string_view name) const { return find_header(headers, name); }

Response Response::json(int status, const nlohmann::json& body) {
  Response response;
  response.status = status;
  response.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  // Text from the database or a client is not always valid UTF-8; replace rather than throw.
  response.body = json_text(body);
  return response;
}

}  // namespace reelmark::backend::http
