// reelmark-backend: the Reelmark backend server. `serve` runs it (on its own embedded
// PostgreSQL unless --database-url names one); `keys` prints the address and API keys.
#include <cstdio>
#include <exception>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "server/data_dir.hpp"
#include "server/serve.hpp"

namespace server = reelmark::backend::server;

// Declares both subcommands with their options bound to local variables, parses the command line
// into them, then runs the chosen one. An exception from either is logged and becomes exit code 1.
int main(int argc, char** argv) {
  CLI::App app{"Reelmark backend: auth, tables and functions over PostgreSQL"};
  app.require_subcommand(1);

  // These values double as the defaults: options not given leave them as they are, and
  // capture_default_str shows them in the help text.
  server::ServeOptions serve{.data_dir = server::default_data_dir(),
                             .migrations = REELMARK_MIGRATIONS_DIR,
                             .fonts = REELMARK_FONTS_DIR};
  auto* serve_command = app.add_subcommand("serve", "Run the server");
  serve_command->add_option("--data-dir", serve.data_dir, "Data directory")->capture_default_str();
  serve_command->add_option("--port", serve.port, "Port on 127.0.0.1 (0 picks a free one)")
      ->capture_default_str();
  serve_command->add_option("--database-url", serve.database_url,
                            "PostgreSQL to use instead of the embedded cluster");
  serve_command->add_option("--migrations", serve.migrations, "Folder of numbered SQL migrations")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  serve_command->add_option("--fonts", serve.fonts, "Folder of brand font packages")->capture_default_str();
  serve_command->add_option("--storage-dir", serve.storage_dir,
                            "Folder of uploaded files, shared by every backend of one database "
                            "(default: storage in the data directory)");
  // envname makes the environment variable a fallback, used when the option is not on the command
  // line.
  serve_command
      ->add_option("--sync-url", serve.sync_url,
                   "Canvas sync service, asked to purge the files of workspaces removed for good")
      ->envname("REELMARK_SYNC_URL");
  // PositiveNumber refuses 0 and negative values while parsing, so serve() does not get such an
  // interval from here.
  serve_command
      ->add_option("--workspace-purge-interval", serve.workspace_purge_seconds,
                   "Seconds between removals of deleted workspaces past their recovery window")
      ->envname("REELMARK_WORKSPACE_PURGE_INTERVAL")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);

  // A variable of its own, as each subcommand has a separate --data-dir; both start from the same
  // default directory.
  std::filesystem::path keys_dir = server::default_data_dir();
  auto* keys_command = app.add_subcommand("keys", "Print the address and API keys (keys.json)");
  keys_command->add_option("--data-dir", keys_dir, "Data directory")->capture_default_str();

  // The macro returns from main by itself on a parse error or a help request, so the code below
  // sees only a complete, valid command line.
  CLI11_PARSE(app, argc, argv);
  // Logs go to stderr, which leaves stdout to the output of keys, so that can be piped or
  // captured.
  spdlog::set_default_logger(spdlog::stderr_color_mt("backend"));
  try {
    // A subcommand converts to true when it was given. Exactly one is required, so the else branch
    // means keys.
    if (*serve_command) {
      server::serve(serve);
    } else {
      std::fputs(server::read_keys(keys_dir).c_str(), stdout);
    }
  } catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    return 1;
  }
  return 0;
}
