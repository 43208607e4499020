#include "http/server.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "files/fd.hpp"

namespace reelmark::backend::http {
namespace {

// Counts the server's warnings about connections it failed to accept.
class FailedAccepts final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::atomic<int> count{0};

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (std::string_view(message.payload.data(), message.payload.size())
            .starts_with("accepting a connection")) {
      ++count;
    }
  }
  void flush_() override {}
};

// A blocking connection to the port on the loopback address; invalid when refused.
files::Fd connect_to(std::uint16_t port) {
  files::Fd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return files::Fd{};
  return fd;
}

// No descriptor can be opened while one lives: the soft limit drops to the lowest free one.
class DescriptorsExhausted {
 public:
  DescriptorsExhausted() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowest_free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest_free);
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(lowest_free);
    ::setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorsExhausted() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  DescriptorsExhausted(const DescriptorsExhausted&) = delete;
  DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;

 private:
  rlimit saved_{};
};

class ServerStopTest : public ::testing::Test {
 protected:
  ServerStopTest() : previous_(spdlog::default_logger()) {
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("server-stop-test", failed_));
  }
  ~ServerStopTest() override { spdlog::set_default_logger(previous_); }

  std::shared_ptr<spdlog::logger> previous_;
  std::shared_ptr<FailedAccepts> failed_ = std::make_shared<FailedAccepts>();
  Router router_;
  const tokens::Signer signer_{"a-test-secret-that-is-long-enough-for-hs256"};
  const tokens::EndedSessions ended_;
  const Dispatcher dispatcher_{router_, signer_, ended_};
};

// Out of descriptors, a waiting connection makes every accept fail at once, so the accept loop
// runs without pause on one io thread while the stop arrives on another: the stop must not
// close the listener under an accept being started.
TEST_F(ServerStopTest, StopsWhileAcceptsFailWithoutPause) {
  constexpr int rounds = 2000;
  for (int round = 0; round < rounds; ++round) {
    Server server({.port = 0, .io_threads = 2, .workers = 1}, dispatcher_);
    const auto port = server.port();
    const auto waiting = connect_to(port);
    ASSERT_TRUE(waiting.valid());
    std::optional<DescriptorsExhausted> exhausted(std::in_place);
    failed_->count = 0;
    std::jthread serving([&server] { server.run(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (failed_->count < 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    const int failed_before_stop = failed_->count;
    server.stop();
    serving.join();
    exhausted.reset();
    ASSERT_GE(failed_before_stop, 5) << "the accepts did not fail in round " << round;
    EXPECT_FALSE(connect_to(port).valid()) << "the listener is still open after round " << round;
  }
}

}  // namespace
}  // namespace reelmark::backend::http
