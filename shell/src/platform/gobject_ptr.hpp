#pragma once
// Owners for GObject references and signal connections, so every `_new`/`ref_sink` has its unref
// and every handler that captures an object is disconnected before that object goes away; and for
// the errors and strings GLib hands out.

#include <glib-object.h>

#include <memory>
#include <utility>

namespace reelmark::shell::platform {

// Owns a GError handed out by a call that failed.
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// Owns a string that GLib hands out for the caller to g_free.
struct GCharFree {
  void operator()(char* text) const { g_free(text); }
};
using GCharPtr = std::unique_ptr<char, GCharFree>;

// Holds one strong reference. `adopt` takes over a reference the caller already owns (the result
// of a `_new`); `ref` adds one of its own (for borrowed or floating objects, `ref_sink`).
template <typename T>
class GObjectPtr {
 public:
  GObjectPtr() = default;
  static GObjectPtr adopt(T* object) { return GObjectPtr(object); }
  static GObjectPtr ref(T* object) {
    return GObjectPtr(object ? static_cast<T*>(g_object_ref_sink(object)) : nullptr);
  }
  GObjectPtr(const GObjectPtr&) = delete;
  GObjectPtr& operator=(const GObjectPtr&) = delete;
  GObjectPtr(GObjectPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GObjectPtr& operator=(GObjectPtr&& other) noexcept {
    if (this != &other) {
      reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  ~GObjectPtr() { reset(); }

  void reset() {
    if (object_) g_object_unref(std::exchange(object_, nullptr));
  }
  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  explicit GObjectPtr(T* object) : object_(object) {}
  T* object_ = nullptr;
};

// One connected signal handler; disconnects on destruction unless the instance is already gone.
class SignalConnection {
 public:
  SignalConnection() = default;
  SignalConnection(gpointer instance, const char* signal, GCallback callback, gpointer data)
      : instance_(instance), id_(g_signal_connect(instance, signal, callback, data)) {
    g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
  }
  SignalConnection(const SignalConnection&) = delete;
  SignalConnection& operator=(const SignalConnection&) = delete;
  SignalConnection(SignalConnection&& other) noexcept { take(other); }
  SignalConnection& operator=(SignalConnection&& other) noexcept {
    if (this != &other) {
      disconnect();
      take(other);
    }
    return *this;
  }
  ~SignalConnection() { disconnect(); }

  void disconnect() {
    if (!instance_) return;
    g_signal_handler_disconnect(instance_, id_);
    g_object_remove_weak_pointer(G_OBJECT(instance_), &instance_);
    instance_ = nullptr;
  }

 private:
  void take(SignalConnection& other) {
    if (!other.instance_) return;
    instance_ = other.instance_;
    id_ = other.id_;
    // The weak pointer points at the other object's slot; move it to ours.
    g_object_remove_weak_pointer(G_OBJECT(instance_), &other.instance_);
    g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
    other.instance_ = nullptr;
  }

  gpointer instance_ = nullptr;
  gulong id_ = 0;
};

}  // namespace reelmark::shell::platform
