/*
 * Tests how work reaches the main thread through dispatch, which runs a job in place when called
 * there and otherwise queues it for the GLib main loop. A test first calls bind_main_thread, so
 * that the thread running it counts as the main one. Tests with a worker join it before draining
 * the main context, which fixes the order of events. Objects from make_main_thread_shared rely on
 * the same loop for their destruction.
 */
#include "platform/dispatch.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/event_guard.hpp"
#include "platform/panic.hpp"

namespace reelmark::shell::platform {
namespace {

// Runs what is waiting on the default main context without blocking: with FALSE an iteration
// returns at once when nothing is ready, and that ends the loop.
void drain_main_context() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

TEST(Dispatch, RunsInPlaceOnTheMainThread) {
  bind_main_thread();
  std::vector<int> order;
  dispatch([&] { order.push_back(1); });
  order.push_back(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Dispatch, QueuesFromOtherThreadsInSubmissionOrder) {
  bind_main_thread();
  std::vector<int> order;
  std::thread worker([&] {
    EXPECT_FALSE(on_main_thread());
    // i is captured by value because the job runs after the worker's loop has ended; order can be
    // a reference since it outlives the drain.
    for (int i = 0; i < 3; ++i) dispatch([&order, i] { order.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "queued jobs must wait for the main loop";
  drain_main_context();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(Dispatch, QueuedPanicIsKeptForTheLoop) {
  bind_main_thread();
  // The panic is raised on the main thread during the drain, not in the worker. A C++ exception
  // must not unwind through GLib's C frames, so it is held until take_pending_panic hands it over.
  std::thread worker([] { dispatch([] { panic("queued job failed"); }); });
  worker.join();
  drain_main_context();
  const auto pending = take_pending_panic();
  ASSERT_TRUE(pending);
  EXPECT_THROW(std::rethrow_exception(pending), Panic);
  EXPECT_FALSE(take_pending_panic()) << "taking the panic clears it";
}

// Records the thread it is destroyed on.
struct DestroyedOn {
  explicit DestroyedOn(std::thread::id* where) : where_(where) {}
  ~DestroyedOn() { *where_ = std::this_thread::get_id(); }
  std::thread::id* where_;
};

TEST(Dispatch, AMainThreadSharedObjectDroppedLastByAWorkerIsDestroyedOnTheMainThread) {
  bind_main_thread();
  std::thread::id destroyed_on{};
  auto shared = make_main_thread_shared<DestroyedOn>(&destroyed_on);
  // Moving shared into the lambda gives the worker the last reference, so a plain shared pointer
  // would destroy the object right here.
  std::thread worker([last = std::move(shared)]() mutable { last.reset(); });
  worker.join();
  // A default thread id belongs to no thread, so it shows that the destructor has not run yet.
  EXPECT_EQ(destroyed_on, std::thread::id{}) << "the worker must leave the destruction to the main loop";
  drain_main_context();
  EXPECT_EQ(destroyed_on, std::this_thread::get_id());
}

TEST(Dispatch, AMainThreadSharedObjectDroppedOnTheMainThreadIsDestroyedAtOnce) {
  bind_main_thread();
  std::thread::id destroyed_on{};
  // The temporary holds the only reference and no drain follows, so the destructor has to run
  // inside reset.
  make_main_thread_shared<DestroyedOn>(&destroyed_on).reset();
  EXPECT_EQ(destroyed_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace reelmark::shell::platform
