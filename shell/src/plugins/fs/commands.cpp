#include "commands.hpp"

#include <glib.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "atomic_write.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;

std::expected<stdfs::path, std::string> admitted_path(const FsScope& scope, const nlohmann::json& args) {
  const auto found = args.find("path");
  if (found == args.end() || !found->is_string()) return std::unexpected("missing text argument `path`");
  return scope.admit(found->get_ref<const std::string&>());
}

std::expected<std::string, std::string> byte_argument(const nlohmann::json& data) {
  std::string bytes;
  const auto add = [&bytes](const nlohmann::json& value) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 255) {
      return false;
    }
    bytes.push_back(static_cast<char>(value.get<std::uint8_t>()));
    return true;
  };
  if (data.is_array()) {
    for (const auto& value : data) {
      if (!add(value)) return std::unexpected("`data` must hold bytes (whole numbers 0 to 255)");
    }
    return bytes;
  }
  // A typed array sent through JSON.stringify arrives as {"0": b0, "1": b1, ...}.
  if (data.is_object()) {
    for (std::size_t i = 0; i < data.size(); ++i) {
      const auto value = data.find(std::to_string(i));
      if (value == data.end() || !add(*value)) {
        return std::unexpected("`data` must hold bytes (whole numbers 0 to 255)");
      }
    }
    return bytes;
  }
  return std::unexpected("missing byte argument `data`");
}

FsResult write_bytes(const stdfs::path& path, std::string_view bytes) {
  if (auto written = write_atomically(path, bytes); !written) return std::unexpected(written.error());
  return nullptr;
}

}  // namespace

FsResult write_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto data = args.find("data");
  auto bytes = byte_argument(data == args.end() ? nlohmann::json() : *data);
  if (!bytes) return std::unexpected(bytes.error());
  return write_bytes(*path, *bytes);
}

FsResult write_text_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto data = args.find("data");
  if (data == args.end() || !data->is_string()) return std::unexpected("missing text argument `data`");
  return write_bytes(*path, data->get_ref<const std::string&>());
}

FsResult make_dir(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const nlohmann::json options = args.value("options", nlohmann::json::object());
  const bool recursive = options.is_object() && options.value("recursive", false);
  std::error_code error;
  if (recursive) {
    stdfs::create_directories(*path, error);
  } else if (!stdfs::create_directory(*path, error) && !error) {
    error = std::make_error_code(std::errc::file_exists);
  }
  if (error) return std::unexpected("cannot create the folder " + path->string() + ": " + error.message());
  return nullptr;
}

FsResult exists(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  std::error_code error;
  return stdfs::exists(*path, error);
}

FsResult read_text_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  std::error_code error;
  if (stdfs::is_directory(*path, error)) return std::unexpected(path->string() + " is a folder, not a file");
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::unexpected("cannot open " + path->string() + " for reading");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::unexpected("cannot read " + path->string());
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return std::unexpected("the file " + path->string() + " is not UTF-8 text");
  }
  return text;
}

}  // namespace reelmark::shell::plugins::fs
