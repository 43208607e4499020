#include "functions/proxy_image/address_guard.hpp"

#include <arpa/inet.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace reelmark::backend::functions::proxy_image {
namespace {

struct Range4 {
  std::uint32_t network;
  int prefix;
};

// Every IPv4 range that is not the public internet.
constexpr std::array<Range4, 16> refused_v4{{
    {0x00000000, 8},   // "this network"
    {0x0A000000, 8},   // private
    {0x64400000, 10},  // shared address space (carrier NAT)
    {0x7F000000, 8},   // loopback
    {0xA9FE0000, 16},  // link-local, the metadata service's 169.254.169.254 among them
    {0xAC100000, 12},  // private
    {0xC0000000, 24},  // protocol assignments
    {0xC0000200, 24},  // documentation
    {0xC0586300, 24},  // 6to4 relay anycast
    {0xC0A80000, 16},  // private
    {0xC6120000, 15},  // benchmarking
    {0xC6336400, 24},  // documentation
    {0xCB007100, 24},  // documentation
    {0xE0000000, 4},   // multicast
    {0xF0000000, 4},   // reserved, broadcast
    {0xFFFFFFFF, 32},  // broadcast
}};

bool is_public_v4(std::uint32_t address) {
  for (const auto& range : refused_v4) {
    const std::uint32_t mask = range.prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - range.prefix);
    if ((address & mask) == range.network) return false;
  }
  return true;
}

std::uint32_t v4_at(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

bool is_public_v6(const in6_addr& address) {
  const auto* b = address.s6_addr;
  static constexpr std::uint8_t zeros[16] = {};
  // The unspecified address and loopback.
  if (std::memcmp(b, zeros, 15) == 0 && (b[15] == 0 || b[15] == 1)) return false;
  // IPv4-mapped (::ffff:a.b.c.d) and IPv4-compatible (::a.b.c.d) addresses reach IPv4 hosts.
  if (std::memcmp(b, zeros, 10) == 0 && b[10] == 0xFF && b[11] == 0xFF) return is_public_v4(v4_at(b + 12));
  if (std::memcmp(b, zeros, 12) == 0) return is_public_v4(v4_at(b + 12));
  // NAT64 (64:ff9b::/96) reaches the embedded IPv4 address.
  if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xFF && b[3] == 0x9B && std::memcmp(b + 4, zeros, 8) == 0) {
    return is_public_v4(v4_at(b + 12));
  }
  // 6to4 (2002::/16) embeds an IPv4 address in its next 32 bits.
  if (b[0] == 0x20 && b[1] == 0x02) return is_public_v4(v4_at(b + 2));
  if ((b[0] & 0xFE) == 0xFC) return false;                                         // unique local, fc00::/7
  if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) return false;                         // link-local, fe80::/10
  if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) return false;                         // site-local, fec0::/10
  if (b[0] == 0xFF) return false;                                                  // multicast
  if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0D && b[3] == 0xB8) return false;  // documentation
  if (b[0] == 0x01 && std::memcmp(b + 1, zeros, 7) == 0) return false;             // discard-only
  // Only global unicast (2000::/3) is the public internet.
  return (b[0] & 0xE0) == 0x20;
}

}  // namespace

bool is_public_address(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return is_public_v4(ntohl(v4->sin_addr.s_addr));
  }
  if (address->sa_family == AF_INET6) {
    return is_public_v6(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
  }
  return false;
}

bool is_public_address_text(std::string_view text) {
  const std::string copy(text);
  sockaddr_in v4{};
  if (inet_pton(AF_INET, copy.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    return is_public_address(reinterpret_cast<const sockaddr*>(&v4));
  }
  sockaddr_in6 v6{};
  if (inet_pton(AF_INET6, copy.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    return is_public_address(reinterpret_cast<const sockaddr*>(&v6));
  }
  return false;
}

}  // namespace reelmark::backend::functions::proxy_image
