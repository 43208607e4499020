/*
 * Builds one path scope from the access tables and the base folders, publishes it as managed
 * state, and registers the file commands against it. The state and every command closure share
 * that one object, so a path picked later through the state is admitted from the next command on.
 */
#include "plugins/fs/fs_plugin.hpp"

#include <utility>

#include "platform/app.hpp"
#include "plugins/fs/access_patterns.hpp"
#include "plugins/fs/commands.hpp"

namespace reelmark::shell::plugins::fs {

std::expected<void, std::string> FsPlugin::init(platform::App& app) {
  auto scope = std::make_shared<FsScope>(access_patterns(app.context().authority.global_scope("fs")),
                                         BaseDirs::from_environment(app.config().app_identifier));
  app.state().manage(SharedFsScope{scope});

  using Command = FsResult (*)(const FsScope&, const nlohmann::json&);
  const std::pair<const char*, Command> commands[] = {{"plugin:fs|write_file", write_file},
                                                      {"plugin:fs|write_text_file", write_text_file},
                                                      {"plugin:fs|mkdir", make_dir},
                                                      {"plugin:fs|exists", exists},
                                                      {"plugin:fs|read_text_file", read_text_file}};
  for (const auto& [name, command] : commands) {
    // Each closure keeps its own reference to the scope, so it stays alive after init returns.
    // Commands receive it as const: they can check paths but not add picked ones.
    app.commands().add(
        name,
        [scope, command](platform::App&, const platform::CommandCall& call) {
          return command(*scope, call.args);
        },
        platform::Runs::worker);
  }
  return {};
}

}  // namespace reelmark::shell::plugins::fs
