/*
 * Reads a release manifest into a Release and orders versions by semantic-version precedence.
 * read_release parses the version, then takes the address and signature from the target's own
 * entry or from the document itself. compare_versions works on versions already parsed, and
 * update_json sets a release beside the current version as JSON. The signature is only carried
 * along as text here, not checked.
 */
#include "plugins/updater/release.hpp"

#include <algorithm>
#include <ranges>
#include <vector>

namespace reelmark::shell::plugins::updater {
namespace {

// The parts are views into the given text, which must outlive them: "rc.1" gives "rc" and "1".
std::vector<std::string_view> identifiers(std::string_view text) {
  std::vector<std::string_view> out;
  for (const auto part : std::views::split(text, '.')) out.emplace_back(part.begin(), part.end());
  return out;
}

bool numeric(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits are compared as text, so a long number cannot overflow: 9 is below 10 by length, 10 below
// 12 by characters. A number ranks below a word, so 1 comes before alpha, and two words compare by
// character, beta before rc.
std::strong_ordering compare_identifier(std::string_view a, std::string_view b) {
  const bool a_number = numeric(a);
  const bool b_number = numeric(b);
  if (a_number && b_number) {
    // Strict semantic versions have no leading zeros, so the longer number is the greater.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  if (a_number != b_number) return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::expected<std::string, std::string> text_member(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) {
    return std::unexpected(std::string("the release manifest has no text `") + name + "`");
  }
  return found->get<std::string>();
}

}  // namespace

std::string_view target_name() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux";
#endif
}

std::strong_ordering compare_versions(const context::SemVer& a, const context::SemVer& b) {
  // The three numbers decide first: 1.10.0 is above 1.9.5 whatever pre-release either carries.
  if (const auto order = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
      order != 0) {
    return order;
  }
  // A pre-release comes before its release.
  if (a.pre_release.empty() != b.pre_release.empty()) {
    return a.pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  const auto left = identifiers(a.pre_release);
  const auto right = identifiers(b.pre_release);
  for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
    if (const auto order = compare_identifier(left[i], right[i]); order != 0) return order;
  }
  // The shared identifiers are all equal here, so the longer list is the greater: alpha comes
  // before alpha.1. Two plain releases both have empty lists and come out equal.
  return left.size() <=> right.size();
}

std::expected<Release, std::string> read_release(std::string_view manifest, std::string_view target) {
  const nlohmann::json document = nlohmann::json::parse(manifest, nullptr, false);
  // This also catches text that is not JSON, since a failed parse gives a discarded value, which
  // is no object.
  if (!document.is_object()) return std::unexpected("the release manifest is not a JSON object");
  auto version_text = text_member(document, "version");
  if (!version_text) return std::unexpected(version_text.error());
  std::string_view version = *version_text;
  // One leading v is dropped, so v1.2.3 is parsed as 1.2.3.
  if (version.starts_with('v')) version.remove_prefix(1);
  auto parsed = context::SemVer::parse(version);
  if (!parsed) return std::unexpected("the release manifest's version is invalid: " + parsed.error());

  // Starts at the document, so a manifest with one package at the top level works, as does one
  // without an entry for this target. An entry that is found replaces the document as a whole: if
  // it lacks a signature, the top-level one is not used.
  const nlohmann::json* package = &document;
  if (const auto platforms = document.find("platforms");
      platforms != document.end() && platforms->is_object()) {
    const auto entry = platforms->find(std::string(target));
    if (entry != platforms->end() && entry->is_object()) package = &*entry;
  }
  auto url = text_member(*package, "url");
  if (!url) return std::unexpected("the release manifest has no package for " + std::string(target));
  auto signature = text_member(*package, "signature");
  if (!signature) return std::unexpected(signature.error());

  Release release{.version = std::move(*parsed),
                  .notes = {},
                  .date = {},
                  .url = std::move(*url),
                  .signature = std::move(*signature)};
  // Notes and date are optional: a missing or non-text value leaves the field empty instead of
  // failing the release.
  if (const auto notes = document.find("notes"); notes != document.end() && notes->is_string())
    release.notes = *notes;
  if (const auto date = document.find("pub_date"); date != document.end() && date->is_string())
    release.date = *date;
  return release;
}

nlohmann::json update_json(const Release& release, const context::SemVer& current) {
  // An empty date becomes JSON null, while empty notes stay an empty text.
  return {{"version", release.version.to_string()},
          {"currentVersion", current.to_string()},
          {"date", release.date.empty() ? nlohmann::json() : nlohmann::json(release.date)},
          {"body", release.notes}};
}

}  // namespace reelmark::shell::plugins::updater
