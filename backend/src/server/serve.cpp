/*
 * Brings the backend up in dependency order, runs it until the server stops, and reads the stored
 * keys back on request. The database address, given or taken from a cluster started here, goes to
 * the migrations, the pool and the services; their routes then fill the router the dispatcher was
 * built on. Locals are destroyed in reverse order, so each one must stay declared after what it
 * uses.
 */
#include "server/serve.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "db/cluster.hpp"
#include "db/migrations.hpp"
#include "db/pool.hpp"
#include "files/atomic_file.hpp"
#include "http/dispatch.hpp"
#include "http/server.hpp"
#include "server/data_dir.hpp"
#include "server/keys.hpp"
#include "server/services.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/secret.hpp"

namespace reelmark::backend::server {

void serve(const ServeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  const DataDirLock lock(options.data_dir);
  const tokens::Signer signer(tokens::load_or_create_secret(options.data_dir / "jwt_secret"));
  // Filled by the services before the server takes its first request.
  tokens::EndedSessions ended_sessions;

  // The port first: a taken port fails at once, before a cluster is created or started, and
  // SIGINT or SIGTERM from here on stops the server cleanly once it runs.
  http::Router router;
  const http::Dispatcher dispatcher(router, signer, ended_sessions);
  http::Server server({.port = options.port}, dispatcher);
  // The port comes from the server, not the options, where 0 stands for any free one.
  const auto url = "http://127.0.0.1:" + std::to_string(server.port());

  // Declared outside the branch so that the cluster outlives the pool and the services; it stays
  // empty when a database address was given.
  std::optional<db::Cluster> cluster;
  std::string conninfo = options.database_url;
  if (conninfo.empty()) {
    cluster.emplace(db::ClusterOptions{.data_dir = options.data_dir});
    conninfo = cluster->conninfo();
  }
  for (const auto& name : db::apply_migrations(conninfo, options.migrations)) {
    spdlog::info("applied migration {}", name);
  }

  db::Pool pool({.conninfo = conninfo});
  if (auto checked = pool.check(); !checked) throw std::runtime_error(checked.error().message);

  const auto storage_dir = options.storage_dir.empty() ? options.data_dir / "storage" : options.storage_dir;
  Services services({pool, signer, ended_sessions, options.data_dir, storage_dir, url, conninfo,
                     options.fonts, options.sync_url, std::chrono::seconds(options.workspace_purge_seconds)});
  services.add_routes(router);

  // The old keys are read before the file is replaced. It is written at each start because the
  // address can change with the port.
  write_keys(options.data_dir / "keys.json", url, load_or_make_keys(options.data_dir / "keys.json", signer));
  const auto ready_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
          .count();
  spdlog::info("ready in {} ms", ready_ms);
  std::printf("listening on %s\n", url.c_str());
  // Output to a pipe is buffered and run() blocks, so without the flush a process waiting for the
  // address might not see it.
  std::fflush(stdout);
  server.run();
}

std::string read_keys(const std::filesystem::path& data_dir) {
  auto text = files::read_whole(data_dir / "keys.json");
  if (!text) {
    throw std::runtime_error("no keys in " + data_dir.string() +
                             " yet: run `reelmark-backend serve --data-dir " + data_dir.string() + "` once");
  }
  return *text;
}

}  // namespace reelmark::backend::server
