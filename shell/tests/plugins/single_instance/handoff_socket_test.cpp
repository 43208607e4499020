// Both ends of the hand-off over a real Unix socket: the running instance's listener on this
// thread's main loop, the later launch's blocking sender on a thread of its own.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>

#include "plugins/single_instance/handoff_listener.hpp"
#include "plugins/single_instance/handoff_sender.hpp"
#include "plugins/single_instance/instance_paths.hpp"
#include "support/temp_dir.hpp"

namespace reelmark::shell::plugins::single_instance {
namespace {

using namespace std::chrono_literals;

// Runs the main loop until the other thread's work is done.
template <typename T>
T pump(std::future<T>& work) {
  while (work.wait_for(0s) != std::future_status::ready) g_main_context_iteration(nullptr, FALSE);
  // The loop above polls without blocking, so it can both serve the listener and notice the
  // finished work. get() then returns the result or rethrows what the other thread threw.
  return work.get();
}

// Folds the sender's outcomes into one result: a failed connection, no listener, or the answer of
// hand_over.
std::expected<void, std::string> send(const std::filesystem::path& socket, const Handoff& handoff) {
  auto sender = HandoffSender::connect(socket, 5s);
  if (!sender) return std::unexpected(sender.error());
  // An empty optional is no error for connect, but the tests using this helper have a listener
  // running, so it counts as a failure here.
  if (!*sender) return std::unexpected(std::string("nobody listens"));
  return (*sender)->hand_over(handoff);
}

// Sends raw bytes and returns what comes back before the listener closes the connection.
std::string send_raw(const std::filesystem::path& socket, const std::string& bytes) {
  // A plain socket is used because HandoffSender would not produce malformed messages.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a small fixed array; snprintf stays inside it and ends the text with a NUL.
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
  // The text is not empty, so a failed connection cannot pass for a listener that stays silent.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "no connection";
  (void)::write(fd, bytes.data(), bytes.size());
  ::shutdown(fd, SHUT_WR);
  // With the write side shut down, the listener sees the end of a message that is shorter than
  // announced. Reading goes on until it closes the connection.
  std::string answer;
  char buffer[16];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return answer;
}

TEST(HandoffSocket, ALaterLaunchReachesTheReceiverAndIsAcknowledged) {
  testing::TempDir dir;
  const auto socket = dir.path() / "instance.sock";
  std::vector<Handoff> received;
  // The callback runs on this thread while pump turns the main loop, so received needs no lock.
  auto listener = HandoffListener::start(socket, [&](const Handoff& h) { received.push_back(h); });
  ASSERT_TRUE(listener) << listener.error();

  const Handoff handoff{{"/usr/bin/reelmark", "reelmark://live/abc"}, "/home/ana"};
  // The sender blocks until it is answered, so it needs its own thread; called here, it would keep
  // the main loop from answering.
  auto work = std::async(std::launch::async, [&] { return send(socket, handoff); });
  const auto sent = pump(work);
  ASSERT_TRUE(sent) << sent.error();
  EXPECT_EQ(received, std::vector<Handoff>{handoff});
}

TEST(HandoffSocket, BadMessagesAreDroppedUnansweredAndTheListenerGoesOn) {
  testing::TempDir dir;
  const auto socket = dir.path() / "instance.sock";
  std::vector<Handoff> received;
  auto listener = HandoffListener::start(socket, [&](const Handoff& h) { received.push_back(h); });
  ASSERT_TRUE(listener) << listener.error();

  // In order: a header announcing 0x00200000 bytes, twice the limit; five bytes that are not JSON;
  // 64 bytes announced but two sent; and a header cut off after two bytes.
  for (const std::string& bytes : {std::string("\0\x20\0\0", 4), std::string("\0\0\0\x05{oops", 9),
                                   std::string("\0\0\0\x40{}", 6), std::string("\0\0", 2)}) {
    auto work = std::async(std::launch::async, [&] { return send_raw(socket, bytes); });
    EXPECT_EQ(pump(work), "") << "no acknowledgement for a bad message";
  }
  EXPECT_TRUE(received.empty());

  // The same listener must still accept a proper message after the four bad connections.
  auto work = std::async(std::launch::async, [&] { return send(socket, {{"/p"}, "/"}); });
  const auto sent = pump(work);
  EXPECT_TRUE(sent) << sent.error();
  EXPECT_EQ(received.size(), 1U);
}

TEST(HandoffSocket, NobodyListensAtAMissingOrStaleSocket) {
  testing::TempDir dir;
  // A missing socket is a normal result and not an error: value() would throw if connect had
  // reported one.
  EXPECT_EQ(HandoffSender::connect(dir.path() / "instance.sock", 1s).value(), std::nullopt);

  // A socket file whose process is gone: bound, never listened on, closed without removal.
  const auto stale = dir.path() / "stale.sock";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  // Without the file, the next check would only repeat the missing-socket case.
  ASSERT_TRUE(std::filesystem::exists(stale));
  EXPECT_EQ(HandoffSender::connect(stale, 1s).value(), std::nullopt);
}

TEST(HandoffSocket, TheListenerRemovesItsSocketWhenItEnds) {
  testing::TempDir dir;
  const auto socket = dir.path() / "instance.sock";
  {
    // The listener lives until the inner scope closes, and its destruction must delete the socket
    // file.
    auto listener = HandoffListener::start(socket, [](const Handoff&) {});
    ASSERT_TRUE(listener) << listener.error();
    EXPECT_TRUE(std::filesystem::exists(socket));
  }
  EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST(InstancePaths, TheRuntimeDirectoryWhenAbsoluteElseAPrivateTemporaryFolder) {
  struct Case {
    std::optional<std::string_view> runtime;
    std::string_view folder;
  };
  // An unset, empty or relative runtime directory leads to the temporary folder. The user id 1000
  // is added to the name there, as users share that place.
  for (const auto& c : std::initializer_list<Case>{
           {"/run/user/1000", "/run/user/1000/app.reelmark.desktop"},
           {std::nullopt, "/tmp/app.reelmark.desktop-1000"},
           {"", "/tmp/app.reelmark.desktop-1000"},
           {"run/user/1000", "/tmp/app.reelmark.desktop-1000"},
       }) {
    EXPECT_EQ(instance_directory(c.runtime, "/tmp", 1000, "app.reelmark.desktop"), c.folder)
        << c.runtime.value_or("(unset)");
  }
}

TEST(InstancePaths, RefusesAFolderOthersCanReach) {
  testing::TempDir dir;
  // prepare_instance_paths reads the environment, so the variable points into the temporary
  // directory for this test and is removed at the end.
  ASSERT_EQ(setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1), 0);
  const auto paths = prepare_instance_paths("app.reelmark.desktop");
  ASSERT_TRUE(paths) << paths.error();
  EXPECT_EQ(paths->socket, dir.path() / "app.reelmark.desktop" / "instance.sock");
  // The folder is created with exactly mode 0700.
  EXPECT_EQ(std::filesystem::status(paths->directory).permissions(), std::filesystem::perms::owner_all);

  // Group read turns 0700 into 0740. The second call must refuse the existing folder rather than
  // quietly tighten it.
  std::filesystem::permissions(paths->directory, std::filesystem::perms::group_read,
                               std::filesystem::perm_options::add);
  const auto shared = prepare_instance_paths("app.reelmark.desktop");
  ASSERT_FALSE(shared);
  EXPECT_EQ(shared.error(), paths->directory.string() + " is not a private directory of this user");
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace reelmark::shell::plugins::single_instance
