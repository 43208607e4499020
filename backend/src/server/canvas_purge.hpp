#pragma once
// Asks the canvas sync service to purge the files of a removed project, as the server itself (a
// short-lived service token), and reads its answers into the record a deletion log keeps:
// {attempted, removed, failures [{bucket, prefix, stage, message}], survivors [{bucket, path}]}.
#include <string>

#include <nlohmann/json.hpp>

#include "tokens/signer.hpp"

namespace reelmark::backend::server {

class CanvasPurge {
 public:
  CanvasPurge(std::string sync_url, const tokens::Signer& signer);

  // Calls the service until it has walked the whole prefix (or a bound of calls); every problem
  // is a failure of the record, never an exception.
  [[nodiscard]] nlohmann::json purge_project(const std::string& project_id) const;

 private:
  std::string sync_url_;
  const tokens::Signer& signer_;
};

}  // namespace reelmark::backend::server
