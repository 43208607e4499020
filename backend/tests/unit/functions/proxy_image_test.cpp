/*
 * Checks how a remote image is fetched: which addresses may be connected to, and what becomes of
 * redirects, large bodies, other content types and failed answers. The first test gives address
 * texts straight to the guard and needs no network. The second starts a small HTTP server on a
 * free loopback port and fetches from it through real sockets, with a policy that lets that port
 * through, because the public address check would refuse loopback. Each fetch yields either bytes
 * with a content type or an error whose status is compared. The server must outlive the fetches;
 * its destructor stops and joins its thread.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "functions/proxy_image/address_guard.hpp"
#include "functions/proxy_image/fetch_image.hpp"

namespace reelmark::backend::functions::proxy_image {
namespace {

TEST(AddressGuard, OnlyPublicUnicastAddressesPass) {
  struct Case {
    const char* address;
    bool allowed;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"93.184.216.34", true},
           {"8.8.8.8", true},
           {"2606:4700::6810:84e5", true},
           {"127.0.0.1", false},
           {"127.12.0.9", false},
           {"0.0.0.0", false},
           {"10.1.2.3", false},
           {"172.16.0.1", false},
           {"172.31.255.255", false},
           {"172.32.0.1", true},
           {"192.168.1.20", false},
           {"100.64.0.1", false},
           {"169.254.169.254", false},  // the cloud metadata service
           {"169.254.10.1", false},
           {"224.0.0.251", false},
           {"255.255.255.255", false},
           {"198.18.0.1", false},
           {"::1", false},
           {"::", false},
           {"::ffff:127.0.0.1", false},
           {"::ffff:169.254.169.254", false},
           {"::ffff:8.8.8.8", true},
           {"64:ff9b::a9fe:a9fe", false},  // NAT64 of the metadata service
           {"2002:7f00:1::", false},       // 6to4 of loopback
           {"fd00:ec2::254", false},       // a metadata service's IPv6 address
           {"fe80::1", false},
           {"ff02::1", false},
           {"2001:db8::1", false},
           {"localhost", false},
           {"not an address", false},
       }) {
    EXPECT_EQ(is_public_address_text(c.address), c.allowed) << c.address;
  }
}

// A one-thread HTTP server on the loopback address that answers every connection with the
// canned answer for the request's path.
class CannedServer {
 public:
  explicit CannedServer(std::function<std::string(const std::string&)> answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which asks the system for any free port, so test
    // runs do not compete for a fixed one. The port chosen is read back below with getsockname.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and port are set. The socket is already listening, so a
    // client that connects before the thread reaches accept waits in the queue and is not refused.
    thread_ = std::thread([this] { serve(); });
  }
  ~CannedServer() {
    // Set before the socket is shut down, so the loop ends at its next test. On Linux the shutdown
    // wakes a thread blocked in accept, which then fails and makes serve return; without it the
    // join would wait forever.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // The thread uses the members of this object, so it must end before they are destroyed;
    // destroying a thread that is still joinable would also end the program.
    thread_.join();
  }
  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  // Handles one connection at a time and closes it after one answer. It returns when accept fails,
  // which is how the destructor ends it.
  void serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buffer[4096];
      // TCP may deliver the request in pieces, so it reads on until the blank line that ends the
      // headers, or until the client closes or an error occurs.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const auto got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      // The path lies between the first two blanks: in "GET /page HTTP/1.1" it starts at 4 and is
      // 5 long. For an empty request find gives npos, adding 1 wraps it to 0, and the path is
      // empty.
      const auto start = request.find(' ') + 1;
      const std::string reply = answer_(request.substr(start, request.find(' ', start) - start));
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }
  std::function<std::string(const std::string&)> answer_;
  int listener_ = -1;
  int port_ = 0;
  // Atomic because the destructor writes it while the serving thread reads it.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

// Each header passed in must bring its own line ending, since the length header follows directly.
// "Connection: close" matches the server, which closes the connection after each answer.
std::string answer(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST(FetchImage, ChecksEveryConnectionAndCapsTheSize) {
  CannedServer server([](const std::string& path) {
    if (path == "/pixel.png") return answer("200 OK", "Content-Type: image/png\r\n", "PNGDATA");
    if (path == "/page") return answer("200 OK", "Content-Type: text/html\r\n", "<html>");
    if (path == "/big.png") return answer("200 OK", "Content-Type: image/png\r\n", std::string(2048, 'x'));
    if (path == "/to-metadata") {
      return answer("302 Found", "Location: http://169.254.169.254/latest/meta-data/\r\n", "");
    }
    if (path == "/to-file") return answer("302 Found", "Location: file:///etc/passwd\r\n", "");
    if (path == "/to-pixel") return answer("302 Found", "Location: /pixel.png\r\n", "");
    return answer("404 Not Found", "", "");
  });
  // The test server stands in for a public host: its loopback port, and only that, is allowed.
  const int port = server.port();
  // Called with the socket address of a connection, so it sees numbers and not host names. The
  // family is tested before the cast, since sockaddr_in fits only IPv4, and the port is converted
  // from network order. Port 1 on loopback does not match the server's, falls through to the
  // public check and is refused.
  const AddressPolicy allowed = [port](const sockaddr* address) {
    if (address->sa_family != AF_INET) return false;
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return ntohs(v4->sin_port) == port || is_public_address(address);
  };
  // The limit of 1024 bytes lies between the 7 bytes of the small picture and the 2048 of the big
  // one.
  const FetchLimits limits{.max_bytes = 1024, .max_redirects = 3, .timeout_ms = 5000};

  auto pixel = fetch_image(server.url("/pixel.png"), limits, allowed);
  ASSERT_TRUE(pixel) << pixel.error().message;
  EXPECT_EQ(pixel->content_type, "image/png");
  EXPECT_EQ(pixel->bytes, "PNGDATA");
  // The redirect gives just a path, which must be resolved against the address that sent it; the
  // bytes returned are those of the final answer.
  auto followed = fetch_image(server.url("/to-pixel"), limits, allowed);
  ASSERT_TRUE(followed) << followed.error().message;
  EXPECT_EQ(followed->bytes, "PNGDATA");

  struct Case {
    std::string url;
    int status;
  };
  // The status tells the kinds of failure apart: 400 for an address or scheme that is refused, 413
  // for a body over the limit, 415 for content that is not an image, and 502 when the remote
  // server answers with an error.
  for (const auto& c : std::initializer_list<Case>{
           {server.url("/to-metadata"), 400},  // a redirect is checked like the first address
           {server.url("/to-file"), 400},
           {server.url("/big.png"), 413},
           {server.url("/page"), 415},
           {server.url("/missing.png"), 502},
           {"http://127.0.0.1:1/pixel.png", 400},  // loopback on any other port
           {"http://169.254.169.254/latest/meta-data/", 400},
           {"http://[::1]/pixel.png", 400},
           {"http://localhost:" + std::to_string(port + 1) + "/pixel.png", 400},  // refused after resolving
           {"file:///etc/passwd", 400},
           {"gopher://example.com/", 400},
       }) {
    auto fetched = fetch_image(c.url, limits, allowed);
    // Stops here if a fetch succeeded, because the next line reads an error that would not exist.
    ASSERT_FALSE(fetched) << c.url;
    EXPECT_EQ(fetched.error().status, c.status) << c.url << ": " << fetched.error().message;
  }
}

}  // namespace
}  // namespace reelmark::backend::functions::proxy_image
