#pragma once
// Images a document shows, inlined from this backend's own storage: an address of a stored
// object ("…/storage/v1/object/public/<bucket>/<name>", ".../object/<bucket>/<name>",
// ".../object/authenticated/…", ".../object/sign/…") is read as the caller (objects of public
// buckets as anyone may) and becomes a data: URL. Every other address is dropped, never
// fetched: printed pages reach no other host.
//
// Threads: safe to call from several worker threads at once.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "db/database.hpp"
#include "functions/pdf/remote_images.hpp"

namespace reelmark::backend::functions::pdf {

inline constexpr std::string_view storyboard_bucket = "shot-storyboards";

struct StoredObjectRef {
  std::string bucket;
  std::string name;
  bool public_route = false;
};

// The object an address names, or nullopt for an address outside storage.
[[nodiscard]] std::optional<StoredObjectRef> stored_object_of(const std::string& url);

class StorageImages {
 public:
  StorageImages(db::Database& database, std::filesystem::path storage_root)
      : database_(database), storage_root_(std::move(storage_root)) {}

  // The image as a data: URL, or empty when the address is not a stored image the caller may
  // read (or is larger than the documents take).
  [[nodiscard]] std::string data_url(const db::Caller& caller, const std::string& url) const;

  // A shot's storyboard: the name of an object in the storyboards bucket (or a storage address)
  // as a data: URL, or empty when the caller may not read it.
  [[nodiscard]] std::string storyboard_data_url(const db::Caller& caller, const std::string& reference) const;

  // Replaces the image addresses of a request's data the templates show (the brand's logo and
  // the title page's image, a document page's images, the shots' storyboards) by their data:
  // URLs, or by "" when they cannot be inlined. With remote, a page's images that are not stored
  // here are asked of it instead of dropped.
  void inline_request_images(const db::Caller& caller, nlohmann::json& data,
                             const RemoteImages* remote = nullptr) const;

  // A whole page of HTML with the address of every img element replaced the same way; data:
  // images stay as they are, every other address becomes remote's answer, else "".
  [[nodiscard]] std::string inline_html_images(const db::Caller& caller, const std::string& html,
                                               const RemoteImages* remote = nullptr) const;

 private:
  [[nodiscard]] std::string object_data_url(const db::Caller& caller, const StoredObjectRef& ref) const;

  db::Database& database_;
  std::filesystem::path storage_root_;
};

}  // namespace reelmark::backend::functions::pdf
