/*
 * Starts the backend as a child process and learns its address from what it prints. The
 * constructor forks, reads the child's output through a pipe until the listening line, and then
 * loads the keys from the data directory. The destructor stops the child, waits for it and removes
 * the directory if it was a temporary one.
 */
#include "backend_process.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "files/atomic_file.hpp"

namespace reelmark::bench {
namespace fs = std::filesystem;

BackendProcess::BackendProcess(const fs::path& binary, const std::vector<std::string>& arguments,
                               const fs::path& data_dir)
    : data_dir_(data_dir), temporary_(data_dir.empty()) {
  if (temporary_) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and dir holds
    // the real name only after the call.
    std::string dir = (fs::temp_directory_path() / "reelmark-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    data_dir_ = dir;
  }
  const std::string dir = data_dir_.string();
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("cannot create a pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    // Port 0 leaves the choice of port to the backend, which is why the address must be read from
    // its output.
    std::vector<std::string> words{binary.string(), "serve", "--data-dir", dir, "--port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers refer into words, which must not change from here on; execv needs the null at
    // the end.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // The parent has closed its copy of the write end, so if the child exits early, fgets meets end
  // of file and does not wait forever.
  std::FILE* lines = ::fdopen(out[0], "r");
  char line[512];
  while (std::fgets(line, sizeof line, lines) != nullptr) {
    const std::string text(line);
    if (const auto at = text.find("listening on "); at != std::string::npos) {
      url_ = text.substr(at + 13, text.find_last_not_of("\r\n") - at - 12);
      break;
    }
  }
  std::fclose(lines);
  if (url_.empty()) throw std::runtime_error("the backend exited before it listened");
  // Read only after the listening line, so the backend must have written both files by then.
  const auto keys = nlohmann::json::parse(backend::files::read_whole(data_dir_ / "keys.json").value());
  anon_key_ = keys["anon_key"];
  service_key_ = keys["service_role_key"];
  secret_ = backend::files::read_whole(data_dir_ / "jwt_secret").value();
  // For a file of nothing but newlines the search gives npos, and npos + 1 is 0, so the secret
  // becomes empty.
  secret_.erase(secret_.find_last_not_of("\n") + 1);
}

BackendProcess::~BackendProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (temporary_) {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(data_dir_, ignored);
  }
}

std::uint16_t BackendProcess::port() const {
  return static_cast<std::uint16_t>(std::stoi(url_.substr(url_.rfind(':') + 1)));
}

std::string BackendProcess::conninfo() const {
  // libpq takes a host that begins with a slash as the directory of a Unix socket, so the data
  // directory has to be an absolute path; the port is then only part of the socket's file name.
  return "host=" + (data_dir_ / "run").string() + " port=5432 dbname=postgres user=postgres";
}

}  // namespace reelmark::bench
