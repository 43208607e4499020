/*
 * Runs a function on a separate thread with a larger stack and waits for it. The job record lives
 * on the caller's stack and carries the outcome back; the join keeps it alive and makes `panicked`
 * readable without a lock.
 */
#include "lib/startup_thread.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "lib/panic_report.hpp"
#include "platform/panic.hpp"

namespace reelmark::shell {
namespace {

struct StartupJob {
  std::function<void()> body;
  bool panicked = false;
};

// An exception leaving a thread's entry function would terminate the process, so both handlers
// turn it into a report and a flag.
void* startup_main(void* data) {
  auto* job = static_cast<StartupJob*>(data);
  pthread_setname_np(pthread_self(), std::string(startup_thread_name).c_str());
  try {
    job->body();
  } catch (const std::exception& error) {
    report_panic(startup_thread_name, error.what());
    job->panicked = true;
  } catch (...) {
    report_panic(startup_thread_name, "unknown error");
    job->panicked = true;
  }
  return nullptr;
}

class ThreadAttributes {
 public:
  ThreadAttributes() { pthread_attr_init(&attr_); }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;
  ~ThreadAttributes() { pthread_attr_destroy(&attr_); }
  pthread_attr_t* get() { return &attr_; }

 private:
  pthread_attr_t attr_{};
};

}  // namespace

void run_on_startup_thread(std::function<void()> body) {
  StartupJob job{std::move(body)};
  ThreadAttributes attributes;
  pthread_t thread{};
  // The pthread calls return their error number instead of setting errno, so one variable serves
  // both steps.
  int failure = pthread_attr_setstacksize(attributes.get(), startup_thread_stack_size);
  if (failure == 0) failure = pthread_create(&thread, attributes.get(), startup_main, &job);
  if (failure != 0) {
    platform::panic(std::string("unable to create thread with 8MiB stack: ") + std::strerror(failure));
  }
  pthread_join(thread, nullptr);
  if (job.panicked) {
    std::fputs("reelmark: building the application context failed; the program stops\n", stderr);
    std::fflush(stderr);
    // _Exit runs no exit handlers or static destructors and need not flush streams, hence the
    // explicit flush before it.
    std::_Exit(platform::panic_exit_status);
  }
}

}  // namespace reelmark::shell
