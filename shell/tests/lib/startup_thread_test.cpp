/*
 * Checks that run_on_startup_thread runs its job on another thread with the expected name and
 * stack size, and that a panic inside the job ends the whole process.
 */
#include "lib/startup_thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <string>

#include "platform/panic.hpp"

namespace reelmark::shell {
namespace {

TEST(StartupThread, RunsTheJobOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stack_size = 0;
  std::string name;
  const pthread_t caller = pthread_self();
  bool other_thread = false;
  // The job writes to locals captured by reference, which are read right after the call, so the
  // call must not return before the job has finished.
  run_on_startup_thread([&] {
    other_thread = !pthread_equal(caller, pthread_self());
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    pthread_attr_getstacksize(&attributes, &stack_size);
    pthread_attr_destroy(&attributes);
    std::array<char, 16> buffer{};
    pthread_getname_np(pthread_self(), buffer.data(), buffer.size());
    name = buffer.data();
  });
  EXPECT_TRUE(other_thread);
  EXPECT_EQ(stack_size, 8'388'608u);
  EXPECT_EQ(name, startup_thread_name);
}

TEST(StartupThreadDeathTest, APanickingJobEndsTheProcessWithStatus101) {
  // Runs the child by starting the test program again, which avoids forking a process that may
  // already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(run_on_startup_thread([] { platform::panic("version text must parse"); }),
              testing::ExitedWithCode(101),
              "thread 'create-context' panicked: version text must parse\n"
              "reelmark: building the application context failed");
}

}  // namespace
}  // namespace reelmark::shell
