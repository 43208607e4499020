#pragma once
// The services this build carries, each behind its path prefix.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "db/database.hpp"
#include "http/route.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::server {

struct ServiceContext {
  db::Database& database;
  const tokens::Signer& signer;
  tokens::EndedSessions& ended_sessions;  // kept current by the services, read by the gate
  std::filesystem::path data_dir;
  std::filesystem::path storage_dir;  // uploaded objects
  std::string url;                    // this server's public address
  std::string conninfo;               // the database, for services that hold a connection of their own
  std::filesystem::path fonts_dir;    // the brand font packages the font API serves
  std::string sync_url;               // the canvas sync service; empty when there is none
  std::chrono::seconds workspace_purge_interval;
};

class Services {
 public:
  // Builds the services; throws with the cause when one cannot start (bad settings, a schema
  // that cannot be read).
  explicit Services(const ServiceContext& context);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  void add_routes(http::Router& router);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace reelmark::backend::server
