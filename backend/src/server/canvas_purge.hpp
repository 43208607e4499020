#pragma once
// Asks the canvas sync service to purge the files of a removed project or document, or an erased
// account's own folder, as the server itself (a short-lived service token), and reads its answers into the
// record a deletion log keeps: {attempted, removed, failures [{bucket, prefix, stage, message}], survivors
// [{bucket, path}]}.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tokens/signer.hpp"

namespace reelmark::backend::server {

class CanvasPurge {
 public:
  CanvasPurge(std::string sync_url, const tokens::Signer& signer);

  // Each calls the service until it has walked the whole prefix (or a bound of calls); every
  // problem is a failure of the record, never an exception. Ids are the database's uuids.
  [[nodiscard]] nlohmann::json purge_project(const std::string& project_id) const;
  [[nodiscard]] nlohmann::json purge_document(const std::string& document_id) const;
  // The own upload folder of an erased account.
  [[nodiscard]] nlohmann::json purge_user(const std::string& user_id) const;

 private:
  [[nodiscard]] nlohmann::json purge(std::string_view action, const std::string& query,
                                     const std::string& prefix) const;

  std::string sync_url_;
  const tokens::Signer& signer_;
};

}  // namespace reelmark::backend::server
