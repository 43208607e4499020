#pragma once
// Processor time (user and system) spent so far by another process or by one thread of this one,
// in seconds: what a server costs per message, which its throughput alone does not show.
#include <pthread.h>
#include <sys/types.h>

namespace reelmark::bench {

// From /proc/<pid>/stat, in clock ticks (10 ms here); throws when the process is gone.
[[nodiscard]] double process_cpu_seconds(pid_t pid);
[[nodiscard]] double thread_cpu_seconds(pthread_t thread);

}  // namespace reelmark::bench
