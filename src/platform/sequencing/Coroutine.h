#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

// A timed sequence: a lazy C++20 coroutine. Nothing runs until a component starts it,
// so a function can hand one back unstarted for its caller to start.
class Coroutine {
 public:
  enum class Wait { None, Seconds, NextFrame, EndOfFrame, Until };

  struct promise_type {
    Wait wait = Wait::None;
    float secondsLeft = 0.0f;
    std::function<bool()> until;
    std::exception_ptr failure;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle(h) {}
  Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.done(); }
  promise_type& Promise() { return handle.promise(); }
  // Runs to the next wait or the end; a failure inside is rethrown here.
  void Resume() {
    handle.resume();
    if (auto failure = std::exchange(handle.promise().failure, nullptr)) std::rethrow_exception(failure);
  }

 private:
  void Destroy() {
    if (handle) handle.destroy();
    handle = {};
  }
  Handle handle;
};

namespace detail {
struct WaitAwaiter {
  Coroutine::Wait wait;
  float seconds = 0.0f;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = wait;
    p.secondsLeft = seconds;
    p.until = std::move(until);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits on scaled time: frozen while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {Coroutine::Wait::Seconds, seconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {Coroutine::Wait::NextFrame, 0.0f, {}}; }
inline detail::WaitAwaiter EndOfFrame() { return {Coroutine::Wait::EndOfFrame, 0.0f, {}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {Coroutine::Wait::Until, 0.0f, std::move(condition)};
}

// Identifies a started sequence so it can be stopped; 0 is none.
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CoroutineHandle&) const = default;
};
