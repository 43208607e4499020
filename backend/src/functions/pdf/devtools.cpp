/*
 * Speaks the DevTools protocol with one browser process on behalf of several calling threads.
 * call() registers a promise under a fresh id, sends the command and waits on the future;
 * read_loop(), on its own thread, matches each answer to that id and fulfils the promise. The
 * waiting map and the change of alive_ to false share one mutex, so a call is either refused up
 * front or sure to be failed when the browser ends.
 */
#include "functions/pdf/devtools.hpp"

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions::pdf {

std::expected<std::unique_ptr<DevTools>, std::string> DevTools::launch(
    const std::filesystem::path& executable) {
  auto process = BrowserProcess::start(executable);
  if (!process) return std::unexpected(process.error());
  return std::unique_ptr<DevTools>(new DevTools(std::move(*process)));
}

// reader_ is the last member declared, so the mutex, the map and the counters exist before the new
// thread starts to use them.
DevTools::DevTools(std::unique_ptr<BrowserProcess> process)
    : process_(std::move(process)), reader_([this] { read_loop(); }) {}

// The kill has to come first: join() returns only after receive() yields nothing and read_loop()
// ends.
DevTools::~DevTools() {
  process_->kill();
  reader_.join();
}

// The id comes from the same counter but is not entered in waiting_, so read_loop() drops the
// answer.
void DevTools::post(const std::string& method, nlohmann::json params, const std::string& session_id) {
  nlohmann::json message{{"id", next_id_++}, {"method", method}, {"params", std::move(params)}};
  if (!session_id.empty()) message["sessionId"] = session_id;
  process_->send(message.dump());
}

std::expected<nlohmann::json, CallError> DevTools::call(const std::string& method, nlohmann::json params,
                                                        const std::string& session_id,
                                                        Clock::time_point deadline) {
  const std::int64_t id = next_id_++;
  std::future<std::expected<nlohmann::json, CallError>> answer;
  {
    // The entry must exist before the command is sent, or a quick answer would find no id and be
    // dropped.
    std::lock_guard lock(waiting_mutex_);
    if (!alive_) return std::unexpected(CallError{CallError::Kind::browser_gone, "the browser has exited"});
    auto& waiting = waiting_[id];
    waiting.session_id = session_id;
    answer = waiting.answer.get_future();
  }
  nlohmann::json message{{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (!session_id.empty()) message["sessionId"] = session_id;
  if (!process_->send(message.dump())) {
    std::lock_guard lock(waiting_mutex_);
    waiting_.erase(id);
    return std::unexpected(CallError{CallError::Kind::browser_gone, "the browser has exited"});
  }
  if (answer.wait_until(deadline) != std::future_status::ready) {
    std::lock_guard lock(waiting_mutex_);
    // The answer may have arrived in the meantime; either way nobody waits for it any more.
    if (waiting_.erase(id) == 1) {
      return std::unexpected(CallError{CallError::Kind::timed_out, method + " did not finish in time"});
    }
  }
  // The future is ready here, even when the wait ran out just before the answer came: erase() then
  // found nothing, and the late result is still returned.
  return answer.get();
}

// An empty session_id matches every waiting call; otherwise other pages' calls go on undisturbed.
void DevTools::fail_waiting(const std::string& session_id, const CallError& error) {
  std::lock_guard lock(waiting_mutex_);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (session_id.empty() || it->second.session_id == session_id) {
      it->second.answer.set_value(std::unexpected(error));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
}

void DevTools::read_loop() {
  while (auto text = process_->receive()) {
    // Parsing without exceptions turns malformed text into a discarded value, which is no object
    // and is skipped.
    auto message = nlohmann::json::parse(*text, nullptr, false);
    if (!message.is_object()) continue;
    const std::string session_id = message.value("sessionId", "");
    if (const auto id = message.find("id"); id != message.end() && id->is_number_integer()) {
      std::lock_guard lock(waiting_mutex_);
      const auto it = waiting_.find(id->get<std::int64_t>());
      if (it == waiting_.end()) continue;
      if (const auto error = message.find("error"); error != message.end()) {
        it->second.answer.set_value(std::unexpected(
            CallError{CallError::Kind::failed, error->value("message", std::string("failed"))}));
      } else {
        it->second.answer.set_value(message.value("result", nlohmann::json::object()));
      }
      waiting_.erase(it);
      continue;
    }
    const std::string method = message.value("method", "");
    if (method == "Fetch.requestPaused") {
      auto& params = message["params"];
      ++refused_;
      spdlog::warn("pdf: refused a request of a printed page to {}",
                   params["request"].value("url", std::string("?")).substr(0, 200));
      // This must be post(), since a call() on this thread would wait for an answer that only this
      // thread can read.
      post("Fetch.failRequest",
           {{"requestId", params.value("requestId", "")}, {"errorReason", "BlockedByClient"}}, session_id);
    } else if (method == "Inspector.targetCrashed") {
      fail_waiting(session_id, {CallError::Kind::failed, "the page crashed while printing"});
    }
  }
  {
    std::lock_guard lock(waiting_mutex_);
    alive_ = false;
  }
  // fail_waiting() takes the same mutex itself, so the block above has to release it first.
  fail_waiting("", {CallError::Kind::browser_gone, "the browser has exited"});
}

}  // namespace reelmark::backend::functions::pdf
