#pragma once
// Which network addresses the image proxy may reach: public unicast addresses only. Loopback,
// private, shared, link-local (the cloud metadata service among them), multicast, reserved and
// documentation ranges are refused, also when an IPv6 address carries an IPv4 one.
#include <string_view>

#include <netinet/in.h>
#include <sys/socket.h>

namespace reelmark::backend::functions::proxy_image {

// True when the address (AF_INET or AF_INET6) may be fetched from.
[[nodiscard]] bool is_public_address(const sockaddr* address);

// The same for an address in text form; false for text that is not an IP address.
[[nodiscard]] bool is_public_address_text(std::string_view text);

}  // namespace reelmark::backend::functions::proxy_image
