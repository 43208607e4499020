/*
 * Picks the overload a call means by comparing the argument names the request supplies with the
 * functions registered under its target name. The names come from the query string for read
 * methods and from a JSON object body otherwise, and each overload is then tested on its own.
 * Exactly one match succeeds; none or several become an error.
 */
#include "rest/function_choice.hpp"

#include <algorithm>
#include <set>
#include <string_view>

namespace reelmark::backend::rest {
namespace {

bool is_json_type(std::string_view type) { return type == "json" || type == "jsonb"; }

std::string argument_list(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

bool takes_whole_body(const Function& fn, const ApiRequest& request) {
  // The size test has to precede arguments[0], which a function without arguments does not have.
  return !request.read_method && fn.arguments.size() == 1 && fn.arguments[0].name.empty() &&
         is_json_type(fn.arguments[0].type);
}

std::expected<const Function*, ApiError> choose_function(const ApiRequest& request, const SchemaCache& schema,
                                                         std::vector<std::string>& given) {
  auto [first, last] = schema.functions.equal_range(request.target);
  if (first == last) {
    return std::unexpected(errors::unknown_function(request.target, "", [&]() -> std::optional<std::string> {
      auto near = schema.closest_function(request.target);
      if (!near) return std::nullopt;
      return "Perhaps you meant to call the function public." + *near;
    }()));
  }
  std::set<std::string> argument_names;
  for (auto it = first; it != last; ++it) {
    for (const Argument& a : it->second.arguments) argument_names.insert(a.name);
  }
  if (request.read_method) {
    for (const FilterParam& f : request.filters) {
      // A key that no overload declares may be a filter on the result, so it stays out of given.
      // Names are pooled over all overloads: a key known to one of them counts against the others
      // too.
      if (f.path.empty() && argument_names.contains(f.key)) given.push_back(f.key);
    }
  } else if (request.body && request.body->is_object()) {
    for (const auto& [key, value] : request.body->items()) given.push_back(key);
  }

  std::vector<const Function*> matches;
  for (auto it = first; it != last; ++it) {
    const Function& fn = it->second;
    bool whole_body = takes_whole_body(fn, request);
    // With a and b given, f(a) fails here because b has no place, while f(a, b, c) passes and then
    // depends on c having a default.
    bool takes_all = std::ranges::all_of(given, [&](const std::string& key) {
      return std::ranges::find(fn.arguments, key, &Argument::name) != fn.arguments.end();
    });
    bool has_required = std::ranges::all_of(fn.arguments, [&](const Argument& a) {
      return a.has_default || std::ranges::find(given, a.name) != given.end();
    });
    // Named arguments come from a JSON object (POST) or the query string (GET).
    bool named = request.read_method || !request.body || request.body->is_object();
    // A body that is not an object, such as an array, can match only through whole_body.
    if (whole_body || (named && takes_all && has_required)) {
      matches.push_back(&fn);
    }
  }
  std::vector<std::string> sorted = given;
  std::ranges::sort(sorted);
  if (matches.empty()) {
    return std::unexpected(errors::unknown_function(request.target, argument_list(sorted), std::nullopt));
  }
  if (matches.size() > 1) {
    std::string candidates;
    for (const Function* fn : matches) {
      std::vector<std::string> types;
      for (const Argument& a : fn->arguments)
        types.push_back(a.name.empty() ? a.type : a.name + " => " + a.type);
      candidates +=
          (candidates.empty() ? "" : ", ") + ("public." + fn->name + "(" + argument_list(types) + ")");
    }
    return std::unexpected(errors::ambiguous_function(request.target, candidates));
  }
  return matches.front();
}

}  // namespace reelmark::backend::rest
