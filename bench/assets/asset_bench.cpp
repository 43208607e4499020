// The asset server's side of bench/assets/run.sh:
//   asset_bench make-page <dir>                 a synthetic page: shell page and a 2.4 MB module
//   asset_bench serve <dir> <quality> <workers> serves <dir> as an embedded table; prints the port,
//                                               stops when standard input closes
//   asset_bench store <file> <out.br> <quality> one stored body, as the build step writes it
//   asset_bench decode <iterations> <file.br>... our decoder's speed, uncompressed MB/s per body
//   asset_bench free-port                       a loopback port free at this moment
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "embed/compression.hpp"
#include "embed/file_io.hpp"
#include "embed/memory_table.hpp"
#include "embed/page_files.hpp"
#include "platform/assets/brotli_body.hpp"
#include "plugins/localhost/localhost_server.hpp"

namespace {

namespace embed = reelmark::shell::embed;
namespace fs = std::filesystem;

// Text with the shape of a bundled module: keywords, punctuation and hashed identifiers.
std::string module_text(std::size_t size, unsigned seed) {
  static const std::vector<std::string> words{
      "const", "let",        "function",   "return",      "import",   "export",     "from",
      "if",    "else",       "for",        "new",         "this",     "null",       "true",
      "false", "async",      "await",      "=>",          "{",        "}",          "(",
      ")",     ";",          "=",          "===",         "&&",       "?",          ":",
      ".map(", "useState(",  "useEffect(", "props.",      "children", "className:", "\"shotlist\"",
      "scene", "project_id", "shoot_days", "jsx(\"div\","};
  // The seed is fixed and mt19937 yields the same sequence on every platform, so each run gets
  // identical text. Plain remainders are used below because the standard distributions may differ
  // between libraries.
  std::mt19937 random(seed);
  std::string text;
  // The longest word has 10 characters and a separator adds one, so the text overshoots size by at
  // most 10 and never has to reallocate.
  text.reserve(size + 32);
  while (text.size() < size) {
    // About seven pieces in ten come from the word list, which compresses well; the others are an
    // underscore and up to five hex digits, which hardly repeat.
    if (random() % 10 < 7) {
      text += words[random() % words.size()];
    } else {
      text += fmt::format("_{:x}", random() % 0xfffff);
    }
    text += random() % 12 == 0 ? '\n' : ' ';
  }
  // Cuts off the overshoot so that the length is exactly size, even in the middle of a word.
  text.resize(size);
  return text;
}

int make_page(const fs::path& dir) {
  fs::create_directories(dir / "assets");
  const std::string head =
      "<!doctype html><html lang=\"en\"><head><meta charset=\"UTF-8\" /><title>Reelmark</title>"
      "<script type=\"module\" src=\"/assets/index-main.js\"></script></head><body><div "
      "id=\"root\"></div><script>";
  // The filler shrinks as head grows, so the page keeps its total size when head is edited. That
  // needs head to stay shorter than 7202 bytes, or the unsigned subtraction wraps round.
  std::string page = head + module_text(7227 - head.size() - 25, 1);
  page += "</script></body></html>\n";
  if (auto w = embed::write_file_atomically(dir / "index.html", page); !w)
    throw std::runtime_error(w.error());
  // A seed other than the page's keeps the module from beginning with the same text as the inline
  // script.
  if (auto w = embed::write_file_atomically(dir / "assets/index-main.js", module_text(2'445'404, 2)); !w) {
    throw std::runtime_error(w.error());
  }
  return 0;
}

int serve(const fs::path& dir, int quality, std::size_t workers) {
  std::vector<std::string> contents;
  const auto files = embed::list_page_files(dir).value();
  // Kept in the order of files, because the loop below pairs key i with body i.
  for (const auto& file : files) contents.push_back(embed::read_file(file.path).value());
  auto bodies = embed::compress_all(
      contents, {.quality = quality, .threads = std::thread::hardware_concurrency(), .cache = {}});
  std::vector<embed::StoredFile> stored;
  for (std::size_t i = 0; i < files.size(); ++i)
    stored.push_back({.key = files[i].key, .body = std::move(bodies.value()[i])});
  // Declared before the server, which works from this table, so that it is destroyed after it.
  const embed::MemoryTable table(std::move(stored));

  reelmark::shell::plugins::localhost::ServerOptions options;
  options.workers = workers;
  // Port 0 lets the system pick a free port, which is why the chosen one has to be printed.
  auto server =
      reelmark::shell::plugins::localhost::LocalhostServer::start(table.table(), "127.0.0.1", 0, options);
  if (!server) {
    fmt::print(stderr, "asset_bench: {}\n", server.error());
    return 1;
  }
  fmt::print("{}\n", (*server)->port());
  // Output to a pipe is buffered, so without the flush a script waiting for the port would not see
  // it while the server runs.
  std::fflush(stdout);
  // Input lines are thrown away; the loop only holds the server alive until end of input, and
  // returning then destroys it.
  for (std::string line; std::getline(std::cin, line);) {
  }
  return 0;
}

int store(const fs::path& in, const fs::path& out, int quality) {
  const auto body = embed::brotli_compress(embed::read_file(in).value(), quality).value();
  // The writer takes characters, so the compressed bytes are viewed as such without a copy. The
  // explicit size matters, as compressed data may contain NUL bytes.
  auto written = embed::write_file_atomically(
      out, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
  return written ? 0 : 1;
}

int decode(int iterations, const std::vector<fs::path>& bodies) {
  for (const fs::path& path : bodies) {
    // Read once before the clock starts, so disk time stays out of the result.
    const std::string stored = embed::read_file(path).value();
    const std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(stored.data()),
                                             stored.size());
    // Counts the bytes that come out, not those that go in. If 100 rounds of a body that decodes
    // to 2,000,000 bytes take 0.5 seconds, the line shows 2e8 / 0.5 / 1e6 = 400.0.
    std::size_t decoded = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
      decoded += reelmark::shell::assets::decode_brotli(body).value().size();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} {:.1f}\n", path.filename().string(), decoded / took.count() / 1e6);
  }
  return 0;
}

int free_port() {
  // The address is zeroed, so its port is 0 and bind lets the system choose; getsockname then
  // writes the choice back into the same struct. The port is free again once the socket is closed,
  // so another process may take it before the caller does.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 1;
  }
  // The port is stored in network byte order and has to be converted before printing.
  fmt::print("{}\n", ntohs(address.sin_port));
  ::close(fd);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is left out, so the counts below cover the command and its operands only.
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "make-page") return make_page(args[1]);
    if (args.size() == 4 && args[0] == "serve")
      return serve(args[1], std::stoi(args[2]), std::stoul(args[3]));
    if (args.size() == 4 && args[0] == "store") return store(args[1], args[2], std::stoi(args[3]));
    // Takes one or more files, whereas the other commands need an exact count. A wrong count or an
    // unknown command falls through to the usage line.
    if (args.size() >= 3 && args[0] == "decode") {
      return decode(std::stoi(args[1]), std::vector<fs::path>(args.begin() + 2, args.end()));
    }
    if (args.size() == 1 && args[0] == "free-port") return free_port();
  } catch (const std::exception& e) {
    fmt::print(stderr, "asset_bench: {}\n", e.what());
    return 1;
  }
  fmt::print(stderr, "usage: see the comment at the top of bench/assets/asset_bench.cpp\n");
  // Exit status 2 marks wrong usage, and 1 a command that failed, for instance when std::stoi
  // throws on an operand that is not a number.
  return 2;
}
