/*
 * Turns image references in a print request into data: URLs, so that the HTML carries its pictures
 * itself. An address is first parsed into bucket and name, the object's row is then looked up
 * under the caller's rights, and the bytes are read from disk last, once the row's content type
 * has passed. Failures along that path come back as an empty string, which lands in the document
 * in place of the address. The public methods all meet in object_data_url, and they share just the
 * database and the storage root, which they do not change.
 */
#include "functions/pdf/storage_images.hpp"

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"
#include "http/url.hpp"
#include "storage/object_files.hpp"
#include "storage/object_rows.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// Counts the file's raw bytes, before base64 adds about a third: 5,242,880 bytes still pass and
// become roughly 7 million characters in the page.
constexpr std::size_t largest_image = 5 * 1024 * 1024;

// Used for the second lookup of object_data_url alone, which checks that the bucket is public
// before it looks for the object.
const db::Caller& owner_role() {
  static const db::Caller caller{"service_role", {{"role", "service_role"}}};
  return caller;
}

}  // namespace

// For ".../storage/v1/object/public/logos/a/b%20c.png?t=1" the query goes first, then "public/",
// leaving bucket "logos" and name "a/b c.png". The name may hold further slashes; an empty bucket
// or name gives nullopt.
std::optional<StoredObjectRef> stored_object_of(const std::string& url) {
  constexpr std::string_view route = "/storage/v1/object/";
  const auto at = url.find(route);
  if (at == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(url).substr(at + route.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  StoredObjectRef ref;
  for (std::string_view prefix : {"public/", "authenticated/", "sign/"}) {
    if (rest.starts_with(prefix)) {
      ref.public_route = prefix == "public/";
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) return std::nullopt;
  // Decoded after the split, so an encoded slash in the bucket part cannot move the border between
  // bucket and name.
  auto bucket = http::percent_decode(rest.substr(0, slash), false);
  auto name = http::percent_decode(rest.substr(slash + 1), false);
  if (!bucket || !name) return std::nullopt;
  ref.bucket = std::move(*bucket);
  ref.name = std::move(*name);
  return ref;
}

std::string StorageImages::data_url(const db::Caller& caller, const std::string& url) const {
  const auto ref = stored_object_of(url);
  if (!ref) return {};
  return object_data_url(caller, *ref);
}

std::string StorageImages::storyboard_data_url(const db::Caller& caller, const std::string& reference) const {
  if (reference.starts_with("data:image/")) return reference;
  if (reference.find("/storage/v1/object/") != std::string::npos) return data_url(caller, reference);
  // A shot keeps its storyboard as the object's name in its bucket; anything else with a scheme
  // is another host's address, never fetched.
  if (reference.empty() || reference.find("://") != std::string::npos || reference.starts_with("/"))
    return {};
  // The reference is taken as the name without percent-decoding, and public_route stays false, so
  // the owner's lookup is not tried for it.
  return object_data_url(caller, StoredObjectRef{std::string(storyboard_bucket), reference, false});
}

std::string StorageImages::object_data_url(const db::Caller& caller, const StoredObjectRef& stored) const {
  const auto* ref = &stored;
  std::optional<storage::StoredObject> object;
  // Leaves object empty both when the row is missing and when the query fails; a failure is also
  // logged, and the caller of find sees no difference.
  const auto find = [&](const db::Caller& who, bool only_public) {
    auto ran = database_.as_caller(who, [&](db::Connection& conn) {
      if (only_public) {
        auto bucket = storage::find_bucket(conn, ref->bucket);
        if (!bucket || !*bucket || !(*bucket)->is_public) return true;
      }
      auto found = storage::find_object(conn, ref->bucket, ref->name);
      if (found) object = std::move(*found);
      return found.has_value();
    });
    if (!ran)
      spdlog::warn("pdf: the image {}/{} could not be looked up: {}", ref->bucket, ref->name,
                   ran.error().message);
  };
  // The caller's own rights come first. The owner's lookup follows when that found nothing and the
  // address used the public route.
  find(caller, false);
  if (!object && ref->public_route) find(owner_role(), true);
  if (!object || !object->content_type.starts_with("image/")) return {};
  // The bytes are filed under the row's version, not the object's name, so the row has to be found
  // first.
  auto bytes = storage::ObjectFiles(storage_root_).read(ref->bucket, object->version);
  if (!bytes || bytes->size() > largest_image) return {};
  return "data:" + object->content_type + ";base64," +
         encoding::to_base64(*bytes, encoding::Base64::standard);
}

void StorageImages::inline_request_images(const db::Caller& caller, nlohmann::json& data,
                                          const RemoteImages* remote) const {
  // A missing key or a value that isn't a string stays as it is; a string is overwritten even when
  // the result is empty.
  const auto replace = [&](nlohmann::json& holder, const char* key) {
    if (!holder.is_object()) return;
    const auto it = holder.find(key);
    if (it == holder.end() || !it->is_string()) return;
    *it = data_url(caller, it->get<std::string>());
  };
  if (const auto branding = data.find("companyBranding"); branding != data.end())
    replace(*branding, "logo_url");
  if (const auto title_page = data.find("titlePage"); title_page != data.end()) replace(*title_page, "image");
  if (const auto html = data.find("html"); html != data.end() && html->is_string())
    *html = inline_html_images(caller, html->get<std::string>(), remote);
  if (const auto shots = data.find("shots"); shots != data.end() && shots->is_array()) {
    for (auto& shot : *shots) {
      if (!shot.is_object()) continue;
      const auto it = shot.find("storyboardUrl");
      if (it != shot.end() && it->is_string()) *it = storyboard_data_url(caller, it->get<std::string>());
    }
  }
}

namespace {

// The few character references the page writes into attribute values.
std::string unescape_attribute(std::string_view value) {
  static constexpr std::pair<std::string_view, char> references[] = {
      {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
  std::string out;
  // One pass over the text, never rereading its own output: "&amp;lt;" becomes "&lt;", not "<".
  for (std::size_t i = 0; i < value.size();) {
    bool replaced = false;
    for (const auto& [reference, c] : references) {
      if (value.substr(i, reference.size()) == reference) {
        out += c;
        i += reference.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += value[i++];
  }
  return out;
}

}  // namespace

std::string StorageImages::inline_html_images(const db::Caller& caller, const std::string& html,
                                              const RemoteImages* remote) const {
  // Scanned by hand: a document's data: images make attribute values megabytes long.
  std::string out;
  out.reserve(html.size());
  std::size_t done = 0;
  for (std::size_t tag = html.find("<img"); tag != std::string::npos; tag = html.find("<img", tag + 4)) {
    const std::size_t tag_end = html.find('>', tag);
    if (tag_end == std::string::npos) break;
    const std::size_t src = html.find("src=\"", tag);
    if (src == std::string::npos || src > tag_end) continue;
    const std::size_t value = src + 5;
    const std::size_t close = html.find('"', value);
    if (close == std::string::npos || close > tag_end) continue;
    const std::string url = unescape_attribute(std::string_view(html).substr(value, close - value));
    // Copies up to and including the opening quote. The closing quote goes out with the next
    // piece, since done then points at it; tags skipped by continue leave done alone and so pass
    // through unchanged.
    out.append(html, done, value - done);
    if (url.starts_with("data:image/")) {
      // Taken from the page rather than from url, which keeps the attribute's escaping.
      out.append(html, value, close - value);
    } else if (stored_object_of(url) || remote == nullptr) {
      out += data_url(caller, url);
    } else {
      out += (*remote)(url);
    }
    done = close;
  }
  out.append(html, done);
  return out;
}

}  // namespace reelmark::backend::functions::pdf
