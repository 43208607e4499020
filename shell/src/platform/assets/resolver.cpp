#include "platform/assets/resolver.hpp"

#include <algorithm>
#include <array>

namespace reelmark::shell::assets {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" becomes its byte; a "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string_view without_query(std::string_view target) {
  return target.substr(0, target.find_first_of("?#"));
}

// Adds the script hashes to the policy's script sources (a "script-src" directive of its own when
// the policy has none). Script sources that already allow 'self' get none: every embedded script
// is served from this origin, and thousands of hashes would outgrow what a header can carry.
std::string policy_with_hashes(std::string_view policy, const std::vector<ScriptHash>& hashes) {
  std::string out(policy);
  const std::size_t directive = out.find("script-src");
  if (directive != std::string::npos) {
    const std::size_t directive_end = out.find(';', directive);
    const std::string_view script_sources = std::string_view(out).substr(
        directive, directive_end == std::string::npos ? std::string::npos : directive_end - directive);
    if (script_sources.find("'self'") != std::string_view::npos) return out;
  }
  std::string sources;
  for (const ScriptHash& hash : hashes) {
    sources += ' ';
    sources += hash.text;
  }
  if (directive == std::string::npos) {
    if (!out.empty() && !out.ends_with(';')) out += ';';
    if (!out.empty()) out += ' ';
    out += "script-src";
    out += sources;
    return out;
  }
  const std::size_t end = out.find(';', directive);
  out.insert(end == std::string::npos ? out.size() : end, sources);
  return out;
}

}  // namespace

std::string key_for_path(std::string_view path) {
  std::string key;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("/\\", at), path.size());
    const std::string_view segment = path.substr(at, end - at);
    if (!segment.empty() && segment != ".") {
      key += '/';
      key += segment;
    }
    at = end + 1;
  }
  return key;
}

const AssetTableEntry* find_asset(const EmbeddedAssets& table, std::string_view request_path) {
  std::string path = percent_decode(without_query(request_path));
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";

  const std::array candidates{key_for_path(path), key_for_path(path + ".html"),
                              key_for_path(path + "/index.html"), std::string(shell_page_key)};
  for (const std::string& key : candidates) {
    if (const AssetTableEntry* entry = table.find(key)) return entry;
  }
  return nullptr;
}

std::string page_policy(const EmbeddedAssets& table, std::string_view key, std::string_view policy) {
  return policy_with_hashes(policy, table.csp_hashes(key));
}

}  // namespace reelmark::shell::assets
