// The localhost asset server over real loopback sockets, each test on a port of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/fixture_page.hpp"
#include "assets/raw_http.hpp"
#include "platform/assets/brotli_body.hpp"
#include "plugins/localhost/localhost_server.hpp"

namespace reelmark::shell::plugins::localhost {
namespace {

using assets::embedded_assets;
using assets::testing::fixture_file;
using assets::testing::get_request;
using assets::testing::RawConnection;
using StoredBody = std::span<const std::uint8_t>;

// Changes only the number of workers; the other options keep their defaults.
ServerOptions with_workers(std::size_t workers) {
  ServerOptions options;
  options.workers = workers;
  return options;
}

std::unique_ptr<LocalhostServer> start_server(ServerOptions options = {}) {
  // Port 0 lets the system choose a free port, so tests can run side by side; they read the chosen
  // one from port().
  auto server = LocalhostServer::start(embedded_assets(), "localhost", 0, std::move(options));
  // Throwing fails the calling test with the server's own message instead of dereferencing an
  // error.
  if (!server) throw std::runtime_error(server.error());
  return std::move(*server);
}

TEST(LocalhostServer, AnswersFilesAndPageRoutesOverKeepAlive) {
  const auto server = start_server();
  ASSERT_NE(server->port(), 0);
  RawConnection client(server->port());
  ASSERT_TRUE(client.connected());
  struct Case {
    std::string_view target;
    std::string_view key;
    std::string_view type;
  };
  // One connection carries all five requests, so an answer with a wrong length would upset the
  // next one. A path without a file gets the index page, the query is ignored when looking up the
  // file, and a trailing slash selects the folder's index.html.
  for (const Case& c : std::initializer_list<Case>{
           {"/", "/index.html", "text/html"},
           {"/project/7/shotlist", "/index.html", "text/html"},
           {"/assets/index-CL81YMNQ.js?v=3", "/assets/index-CL81YMNQ.js", "text/javascript"},
           {"/fonts/Test-Regular.woff2", "/fonts/Test-Regular.woff2", "font/woff2"},
           {"/docs/", "/docs/index.html", "text/html"}}) {
    client.send(get_request(c.target));
    const auto response = client.read_response();
    ASSERT_TRUE(response.has_value()) << c.target;
    EXPECT_EQ(response->status, 200U) << c.target;
    EXPECT_EQ(response->headers.at("content-type"), c.type) << c.target;
    EXPECT_EQ(response->headers.at("cache-control"), "no-cache");
    // No policy was configured, so the header has to be absent, not empty.
    EXPECT_FALSE(response->headers.contains("content-security-policy"));
    EXPECT_EQ(response->body, fixture_file(c.key)) << c.target;
  }
}

// Any answer may be opened as a document of the page's origin, so each one carries the policy
// and forbids type sniffing.
TEST(LocalhostServer, EveryAnswerCarriesThePolicyAndNoSniffing) {
  ServerOptions options;
  options.content_security_policy = "default-src 'self'; script-src 'self'";
  const auto server = start_server(options);
  struct Case {
    std::string request;
    unsigned status;
  };
  // Besides files and page routes, the table holds two refusals, 405 and 400, which are produced
  // without serving a file and must carry the same headers.
  for (const Case& c : std::vector<Case>{{get_request("/images/logo.png"), 200},
                                         {get_request("/assets/index-CL81YMNQ.js"), 200},
                                         {get_request("/robots.txt"), 200},
                                         {get_request("/project/7"), 200},
                                         {get_request("/", "POST"), 405},
                                         {"NOT-HTTP\r\n\r\n", 400}}) {
    // A connection for each case, since the server closes it after a malformed request.
    RawConnection client(server->port());
    client.send(c.request);
    const auto response = client.read_response();
    ASSERT_TRUE(response.has_value()) << c.request;
    EXPECT_EQ(response->status, c.status) << c.request;
    EXPECT_EQ(response->headers.at("x-content-type-options"), "nosniff") << c.request;
    EXPECT_EQ(response->headers.at("content-security-policy"), "default-src 'self'; script-src 'self'")
        << c.request;
  }
}

std::string request_with(std::string_view target, std::string_view accept_encoding,
                         std::string_view method = "GET") {
  std::string request = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\n";
  // An empty value leaves the header out altogether, so that case tests a client that does not
  // mention encodings.
  if (!accept_encoding.empty()) request += "Accept-Encoding: " + std::string(accept_encoding) + "\r\n";
  return request + "\r\n";
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  // The span only views the text, which must outlive it; the callers below pass a response body
  // that lives through the comparison.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A client that accepts Brotli gets the stored body as it is; any other gets the plain bytes. Both
// are the same file, with the same type and headers, and say the answer depends on the header.
TEST(LocalhostServer, SendsTheStoredBrotliBodyToClientsThatAcceptItAndPlainBytesToOthers) {
  ServerOptions options;
  options.content_security_policy = "default-src 'self'; script-src 'self'";
  const auto server = start_server(options);
  RawConnection client(server->port());
  struct Case {
    std::string_view accept_encoding;
    bool brotli;
  };
  for (const std::string_view target : {"/assets/index-CL81YMNQ.js", "/project/7", "/images/logo.png"}) {
    // The page route has no file of its own, so its answer is compared with the index page.
    const std::string key = target == "/project/7" ? "/index.html" : std::string(target);
    const std::string file = fixture_file(key);
    const StoredBody stored = embedded_assets().find(key)->body;
    // The three targets and seven headers make 21 requests on one connection, switching between
    // compressed and plain answers, so neither form may leave anything behind for the next.
    for (const Case& c : std::initializer_list<Case>{{"gzip, deflate, br, zstd", true},
                                                     {"br", true},
                                                     {"BR;q=0.5", true},
                                                     {"*", true},
                                                     {"gzip, deflate", false},
                                                     {"br;q=0, gzip", false},
                                                     {"", false}}) {
      client.send(request_with(target, c.accept_encoding));
      const auto response = client.read_response();
      ASSERT_TRUE(response.has_value()) << target << " " << c.accept_encoding;
      EXPECT_EQ(response->status, 200U);
      // Checked on plain answers as well: a cache must keep the two forms apart whichever it saw
      // first.
      EXPECT_EQ(response->headers.at("vary"), "Accept-Encoding");
      EXPECT_EQ(response->headers.at("content-type"), key == "/images/logo.png" ? "image/png"
                                                      : key == "/index.html"    ? "text/html"
                                                                                : "text/javascript");
      EXPECT_EQ(response->headers.at("content-security-policy"), *options.content_security_policy);
      if (c.brotli) {
        EXPECT_EQ(response->headers.at("content-encoding"), "br") << c.accept_encoding;
        // Equality with the table shows that the body was not compressed anew; decoding it then
        // shows that it is the right file.
        EXPECT_TRUE(std::ranges::equal(bytes_of(response->body), stored)) << "sent as stored";
        EXPECT_EQ(assets::decode_brotli(bytes_of(response->body)), file) << target;
      } else {
        EXPECT_FALSE(response->headers.contains("content-encoding")) << c.accept_encoding;
        EXPECT_EQ(response->body, file) << target << " " << c.accept_encoding;
      }
    }
  }
  client.send(request_with("/assets/index-CL81YMNQ.js", "br", "HEAD"));
  const auto head = client.read_response(/*head_only=*/true);
  ASSERT_TRUE(head.has_value());
  // HEAD announces the length the matching GET would send, here that of the compressed body. The
  // client is told to expect headers only, as no body follows that length.
  EXPECT_EQ(head->headers.at("content-length"),
            std::to_string(embedded_assets().find("/assets/index-CL81YMNQ.js")->body.size()));
}

// An answer that throws (here on purpose) is a 500 for that request, and the connection closes;
// the server keeps answering others.
TEST(LocalhostServer, AnswersA500WhenAnsweringThrows) {
  // Declared before the server, so it is destroyed after it: the answering function holds a
  // reference to it. It is atomic because the server may call that function from its own threads.
  std::atomic<int> calls{0};
  auto started = LocalhostServer::start(
      [&calls](std::string_view target, bool) -> assets::ServedAnswer {
        // The first request of each pair throws and the second succeeds: "/memory" takes calls 0
        // and 1, "/odd" takes 2 and 3. This counts on exactly one call per request.
        if (calls++ % 2 == 0) {
          if (target == "/memory") throw std::bad_alloc();
          // An int is not a std::exception, so a handler for that type alone would let it through.
          if (target == "/odd") throw 42;
          throw std::runtime_error("no answer for " + std::string(target));
        }
        return {.status = 200, .headers = {{"Content-Type", "text/plain"}}, .body = "fine"};
      },
      "127.0.0.1", 0);
  ASSERT_TRUE(started.has_value()) << started.error();
  const auto& server = *started;
  for (const std::string_view target : {"/memory", "/odd", "/project/7"}) {
    RawConnection failing(server->port());
    failing.send(get_request(target));
    const auto refused = failing.read_response();
    ASSERT_TRUE(refused.has_value()) << target;
    EXPECT_EQ(refused->status, 500U) << target;
    EXPECT_EQ(refused->headers.at("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(refused->headers.at("x-content-type-options"), "nosniff");
    EXPECT_TRUE(failing.closed_by_server()) << target;

    // The failed connection is closed, so the second try needs a new one; its success shows that
    // the server outlived the exception.
    RawConnection next(server->port());
    next.send(get_request(target));
    const auto answered = next.read_response();
    ASSERT_TRUE(answered.has_value()) << target;
    EXPECT_EQ(answered->status, 200U);
    EXPECT_EQ(answered->body, "fine");
  }
}

TEST(LocalhostServer, ServesTheSameOnTheIpv6Loopback) {
  const auto server = start_server();
  RawConnection client(server->port(), /*ipv6=*/true);
  // A machine may have IPv6 turned off, which says nothing about the server, so the test is
  // skipped there.
  if (!client.connected()) GTEST_SKIP() << "this system has no ::1";
  client.send(get_request("/project/7"));
  const auto response = client.read_response();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->body, fixture_file("/index.html"));
}

TEST(LocalhostServer, HeadSendsTheHeadersOnlyAndOtherMethodsGet405) {
  const auto server = start_server();
  RawConnection client(server->port());
  client.send(get_request("/assets/index-CL81YMNQ.js", "HEAD"));
  const auto head = client.read_response(/*head_only=*/true);
  ASSERT_TRUE(head.has_value());
  EXPECT_EQ(head->status, 200U);
  // Here the length is that of the plain file, in contrast to the HEAD request that accepts
  // Brotli.
  EXPECT_EQ(head->headers.at("content-length"),
            std::to_string(fixture_file("/assets/index-CL81YMNQ.js").size()));
  // The five refusals share the connection with the HEAD request before them, so a 405 must not
  // close it.
  for (const std::string_view method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
    client.send(get_request("/", method));
    const auto refused = client.read_response();
    ASSERT_TRUE(refused.has_value()) << method;
    EXPECT_EQ(refused->status, 405U) << method;
    EXPECT_EQ(refused->headers.at("allow"), "GET, HEAD");
  }
  // The path has no extension; it is answered with about.html and not with the index page.
  client.send(get_request("/about"));  // the connection still serves after a refusal
  EXPECT_EQ(client.read_response().value().body, fixture_file("/about.html"));
}

TEST(LocalhostServer, TraversalAttemptsGetTheShellPageAndNothingElse) {
  const auto server = start_server();
  const std::string shell_page = fixture_file("/index.html");
  // These paths match no stored file as written, so they get the same answer as an unknown page
  // route. "/assets/../about.html" would reach a real file if the dots were resolved, and a real
  // name followed by %00 would if it were cut there; both must still give the index page.
  for (const std::string_view target :
       {"/../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/assets/../../x", "/..%2f..%2fetc%2fpasswd",
        "/..\\..\\etc\\passwd", "/%5c..%5c..%5cetc%5cpasswd", "/assets/../about.html", "/%00",
        "/index.html%00.js", "/assets/index-CL81YMNQ.js%00", "/....//....//etc/passwd"}) {
    RawConnection client(server->port());
    client.send(get_request(target));
    const auto response = client.read_response();
    ASSERT_TRUE(response.has_value()) << target;
    EXPECT_EQ(response->status, 200U) << target;
    EXPECT_EQ(response->headers.at("content-type"), "text/html") << target;
    // The body is compared too, since status and type would be the same for another HTML page.
    EXPECT_EQ(response->body, shell_page) << target;
  }
}

TEST(LocalhostServer, MalformedRequestsAreRefusedAndClosed) {
  ServerOptions small_heads;
  // A small limit lets a header of 8000 characters go over it and get a 431.
  small_heads.max_header_bytes = 4096;
  const auto server = start_server(small_heads);
  struct Case {
    std::string request;
    unsigned status;
  };
  // The first request contains a zero byte, so its length of 39 is given explicitly; without it
  // the string would end after "GET /", five characters. The last one announces a body of five
  // bytes, and a request with a body is refused with 413.
  for (const Case& c : std::vector<Case>{
           {std::string("GET /\0/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 39), 400},
           {"NOT-HTTP\r\n\r\n", 400},
           {"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(8000, 'a') + "\r\n\r\n", 431},
           {"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 413},
       }) {
    RawConnection client(server->port());
    client.send(c.request);
    const auto response = client.read_response();
    ASSERT_TRUE(response.has_value()) << c.status;
    EXPECT_EQ(response->status, c.status);
    EXPECT_NE(response->body, fixture_file("/index.html"));
    // After a refusal the server must close, so that the rest of a bad request is not read as the
    // next one.
    EXPECT_TRUE(client.closed_by_server()) << c.status;
  }
}

TEST(LocalhostServer, ManyConcurrentClientsAllGetWholeAnswers) {
  // Four workers face 48 open connections, so a connection cannot keep a worker to itself for its
  // whole life.
  const auto server = start_server(with_workers(4));
  const std::string module = fixture_file("/assets/index-CL81YMNQ.js");
  const std::string shell_page = fixture_file("/index.html");
  std::atomic<int> good{0};
  std::vector<std::jthread> clients;
  constexpr int client_count = 48;
  constexpr int requests_each = 25;
  for (int c = 0; c < client_count; ++c) {
    clients.emplace_back([&, c] {
      RawConnection client(server->port());
      for (int r = 0; r < requests_each; ++r) {
        // Each client alternates between the two files, and neighbours start on different ones, so
        // bodies swapped or mixed between connections would be noticed.
        const bool want_module = (c + r) % 2 == 0;
        client.send(get_request(want_module ? "/assets/index-CL81YMNQ.js" : "/project/7"));
        const auto response = client.read_response();
        // The threads only count successes, and the test judges the sum afterwards; a missing
        // answer or a wrong body leaves it short.
        if (response && response->body == (want_module ? module : shell_page)) ++good;
      }
    });
  }
  // Destroying a jthread joins it, so the count is final before it is read: 48 clients with 25
  // requests make 1200.
  clients.clear();
  EXPECT_EQ(good.load(), client_count * requests_each);
}

TEST(LocalhostServer, AStalledClientDoesNotHoldUpOthersAndIsClosedAfterItsTimeOut) {
  // With a single worker, a blocking read on the stalled connection would stop the server for
  // everyone.
  ServerOptions one_worker = with_workers(1);
  one_worker.read_timeout = std::chrono::milliseconds(500);
  const auto server = start_server(one_worker);
  RawConnection stalled(server->port());
  // The head is cut off inside the Host value, so the server has a request begun but not complete.
  stalled.send("GET /assets/index-CL81YMNQ.js HTTP/1.1\r\nHost: loc");  // and nothing more

  // Twenty complete requests are answered on that one worker while the stalled connection has sent
  // nothing further.
  for (int i = 0; i < 20; ++i) {
    RawConnection other(server->port());
    other.send(get_request("/about"));
    const auto response = other.read_response();
    ASSERT_TRUE(response.has_value()) << i;
    EXPECT_EQ(response->body, fixture_file("/about.html"));
  }
  EXPECT_TRUE(stalled.closed_by_server());
}

TEST(LocalhostServer, APortThatIsTakenIsAnErrorNeverAnotherPort) {
  const auto first = start_server();
  // Asks for the port the first server holds. Moving to a free one would leave the caller with an
  // address nobody expects, so the error must name the port and say that it is in use.
  const auto second = LocalhostServer::start(embedded_assets(), "localhost", first->port());
  ASSERT_FALSE(second.has_value());
  EXPECT_NE(second.error().find(":" + std::to_string(first->port())), std::string::npos) << second.error();
  EXPECT_NE(second.error().find("in use"), std::string::npos) << second.error();

  // The first server still answers.
  RawConnection client(first->port());
  client.send(get_request("/"));
  EXPECT_EQ(client.read_response().value().status, 200U);
}

TEST(LocalhostServer, APortTakenOnlyOnTheIpv6LoopbackIsAnErrorToo) {
  // Something else on [::1]:port would answer the web view's "localhost" there.
  const auto ipv6_only = LocalhostServer::start(embedded_assets(), "::1", 0);
  // The first server holds its port on ::1 alone, so starting on "localhost", which needs the port
  // on both loopbacks, has to fail even where the IPv4 one is free.
  if (!ipv6_only) GTEST_SKIP() << "this system has no ::1: " << ipv6_only.error();
  const auto both = LocalhostServer::start(embedded_assets(), "localhost", (*ipv6_only)->port());
  ASSERT_FALSE(both.has_value());
  // The system chose the port for ::1 only, so another process may hold the same number on IPv4.
  // The error then names that address, and the case under test was not reached.
  if (both.error().find("127.0.0.1") != std::string::npos) {
    GTEST_SKIP() << "another process took the port on 127.0.0.1 meanwhile: " << both.error();
  }
  EXPECT_NE(both.error().find("[::1]"), std::string::npos) << both.error();
}

TEST(LocalhostServer, RefusesHostsOutsideTheLoopback) {
  // The wildcard hosts would accept connections from other machines, so they are refused like a
  // name or address outside the loopback. Port 0 rules out a busy port as the reason.
  for (const std::string_view host : {"0.0.0.0", "::", "example.com", "192.168.1.10", ""}) {
    const auto server = LocalhostServer::start(embedded_assets(), host, 0);
    ASSERT_FALSE(server.has_value()) << host;
    EXPECT_NE(server.error().find("only the loopback"), std::string::npos) << server.error();
  }
}

TEST(LocalhostServer, StopClosesConnectionsAndTheListener) {
  auto server = start_server();
  const std::uint16_t port = server->port();
  // The connection has had its answer and is kept open, so stop has to close one that is waiting
  // between requests.
  RawConnection idle(port);
  idle.send(get_request("/"));
  ASSERT_TRUE(idle.read_response().has_value());
  server->stop();
  EXPECT_TRUE(idle.closed_by_server());
  server->stop();  // a second stop is harmless
  server.reset();
  // A refused connection shows that the listener is gone as well, not just the accepted sockets.
  RawConnection late(port);
  EXPECT_FALSE(late.connected());
}

// Socket inodes of this machine's TCP sockets whose local port is `port` (listening or accepted).
std::vector<std::string> socket_inodes_on_port(std::uint16_t port) {
  std::vector<std::string> inodes;
  // IPv4 and IPv6 sockets are listed in separate tables, and the server may listen on both.
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // column titles
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      // Only the local address and the inode are used; the fields between are read to step over
      // them.
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
      const auto colon = local.rfind(':');
      // The port follows the last colon in hexadecimal: a field ending in ":1F90" is port 8080.
      if (colon != std::string::npos && std::stoul(local.substr(colon + 1), nullptr, 16) == port) {
        inodes.push_back(inode);
      }
    }
  }
  return inodes;
}

TEST(LocalhostServer, ChildProcessesInheritNeitherTheListenerNorConnections) {
  const auto server = start_server();
  RawConnection client(server->port());
  client.send(get_request("/"));
  ASSERT_TRUE(client.read_response().has_value());
  // Taken while the client is connected, so the list can hold the accepted socket beside the
  // listener. The client's own socket is left out, since the server's port is its remote one.
  const auto inodes = socket_inodes_on_port(server->port());
  // With an empty list the loop at the end would pass without checking anything.
  ASSERT_FALSE(inodes.empty());

  // popen starts a child process whose listing shows its own open descriptors, so an inherited
  // socket would appear there by its inode. The deleter closes the pipe with pclose, which also
  // waits for the child.
  std::unique_ptr<FILE, int (*)(FILE*)> child(::popen("ls -l /proc/self/fd", "r"), ::pclose);
  ASSERT_TRUE(child);
  std::string listing;
  char buffer[4096];
  // fread returns 0 at the end of the output, which ends the loop; a long listing arrives in
  // several pieces.
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, child.get())) {
    listing.append(buffer, read);
  }
  for (const std::string& inode : inodes) {
    EXPECT_EQ(listing.find("socket:[" + inode + "]"), std::string::npos) << listing;
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::localhost
