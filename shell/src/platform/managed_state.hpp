#pragma once
// Application-wide values, one per type, reachable from setup, commands and plugins. Any thread
// may read or insert; the map is guarded by one mutex, the values themselves are the owner's
// business (a value shared across threads brings its own lock).

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace reelmark::shell::platform {

class ManagedState {
 public:
  // Inserts `value` unless a value of this type is already managed; returns whether it did.
  template <typename T>
  bool manage(T value) {
    std::lock_guard lock(mutex_);
    return values_.try_emplace(typeid(T), std::make_shared<T>(std::move(value))).second;
  }

  // The managed value of type T, or null when there is none.
  template <typename T>
  std::shared_ptr<T> try_get() const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(typeid(T));
    if (found == values_.end()) return nullptr;
    return std::static_pointer_cast<T>(found->second);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace reelmark::shell::platform
