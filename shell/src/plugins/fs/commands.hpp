// The file-system commands the page calls, as functions of their JSON arguments. Every path
// passes the scope first; the command then acts on the resolved path, reaching its folder without
// following links (open_folder) and its last component with O_NOFOLLOW.
//
//   write_file       {path, data: byte array (or the object form of a typed array)} -> null
//   write_text_file  {path, data: text} -> null
//   mkdir            {path, options?: {recursive}} -> null
//   exists           {path} -> boolean
//   read_text_file   {path} -> text
//
// They block on the disk, so they run on the command worker thread.
#pragma once

#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "plugins/fs/scope.hpp"

namespace reelmark::shell::plugins::fs {

using FsResult = std::expected<nlohmann::json, std::string>;

[[nodiscard]] FsResult write_file(const FsScope& scope, const nlohmann::json& args);
[[nodiscard]] FsResult write_text_file(const FsScope& scope, const nlohmann::json& args);
[[nodiscard]] FsResult make_dir(const FsScope& scope, const nlohmann::json& args);
[[nodiscard]] FsResult exists(const FsScope& scope, const nlohmann::json& args);
[[nodiscard]] FsResult read_text_file(const FsScope& scope, const nlohmann::json& args);

}  // namespace reelmark::shell::plugins::fs
