// An absolute URL as the configuration carries it (page addresses, the development URL, proxies).
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::shell::context {

class Url {
 public:
  // Accepts absolute URLs only; the error names the text and why it is not one. For http and
  // https an empty path becomes "/", so "http://localhost:17421" reads "http://localhost:17421/".
  [[nodiscard]] static std::expected<Url, std::string> parse(std::string_view text);

  [[nodiscard]] const std::string& href() const { return href_; }
  [[nodiscard]] const std::string& scheme() const { return scheme_; }  // lower case
  [[nodiscard]] const std::string& host() const { return host_; }
  [[nodiscard]] std::optional<std::uint16_t> port() const { return port_; }
  [[nodiscard]] const std::string& path() const { return path_; }

  bool operator==(const Url&) const = default;

 private:
  std::string href_;
  std::string scheme_;
  std::string host_;
  std::optional<std::uint16_t> port_;
  std::string path_;
};

}  // namespace reelmark::shell::context
