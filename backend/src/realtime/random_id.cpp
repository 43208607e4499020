/*
 * Formats two draws from a generator that each thread seeds once and keeps, so callers share no
 * state and need no lock.
 */
#include "realtime/random_id.hpp"

#include <cstdio>
#include <random>

namespace reelmark::backend::realtime {

std::string random_uuid() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  const auto high = generator();
  const auto low = generator();
  char text[37];
  // The 4 is the version digit; 0x8000 makes the fourth group start with 8, 9, a or b.
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xfff),
                static_cast<unsigned>(((low >> 48) & 0x3fff) | 0x8000),
                static_cast<unsigned long long>(low & 0xffffffffffffULL));
  return text;
}

}  // namespace reelmark::backend::realtime
