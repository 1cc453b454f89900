#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rw {

/// Wait for this many seconds of scaled game time: halts while the time scale is 0.
struct WaitSeconds {
  float seconds = 0.0F;
};
/// Wait for this many seconds of unscaled time.
struct WaitRealSeconds {
  float seconds = 0.0F;
};
/// Wait until the next frame's routine pass.
struct NextFrame {};
/// Wait until `condition` holds; tested once per frame.
struct WaitUntil {
  std::function<bool()> condition;
};
/// Anything with `bool done() const` (a download, a scene load) can be awaited directly.
template <class R>
concept PendingRequest = requires(const R& request) {
  { request.done() } -> std::convertible_to<bool>;
};

class Routine;

namespace detail {
/// What a suspended routine waits for; read by the routine runner every frame.
struct WaitState {
  enum class Kind : std::uint8_t { Frame, ScaledTime, RealTime, Condition };
  Kind kind = Kind::Frame;
  double until = 0.0;
  std::uint64_t suspendedFrame = 0;
  std::function<bool()> condition;
};
}  // namespace detail

/// A deferred routine: a C++20 coroutine started on a component and resumed by the engine once
/// per frame, after the delayed calls. It runs at once up to its first `co_await`, and never
/// resumes in the frame in which it suspended. It ends when its body returns, when it is stopped
/// by name, or when its component's object is deactivated or destroyed.
///
/// Inside a routine, `co_await` one of: `WaitSeconds{s}`, `WaitRealSeconds{s}`, `NextFrame{}`,
/// `WaitUntil{predicate}`, a request with `done()`, or another `Routine` (waits for it to end).
class Routine {
 public:
  struct promise_type {
    detail::WaitState wait;
    std::exception_ptr failure;
    /// Set by the runner so nested routines can be started alongside this one.
    std::function<void(Routine&&, std::function<bool()>&)> startNested;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct Suspend {
      [[nodiscard]] bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<> /*unused*/) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(WaitSeconds w) {
      wait.kind = detail::WaitState::Kind::ScaledTime;
      wait.until = w.seconds;  // relative; the runner turns it into a deadline
      return {};
    }
    Suspend await_transform(WaitRealSeconds w) {
      wait.kind = detail::WaitState::Kind::RealTime;
      wait.until = w.seconds;
      return {};
    }
    Suspend await_transform(NextFrame /*unused*/) {
      wait.kind = detail::WaitState::Kind::Frame;
      return {};
    }
    Suspend await_transform(WaitUntil w) {
      wait.kind = detail::WaitState::Kind::Condition;
      wait.condition = std::move(w.condition);
      return {};
    }
    template <PendingRequest R>
    Suspend await_transform(const R& request) {
      wait.kind = detail::WaitState::Kind::Condition;
      wait.condition = [&request] { return static_cast<bool>(request.done()); };
      return {};
    }
    Suspend await_transform(Routine&& nested);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  /// Gives the coroutine to the runner, which destroys it when it ends.
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }
  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void reset() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  std::coroutine_handle<promise_type> handle_;
};

inline Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& nested) {
  wait.kind = detail::WaitState::Kind::Condition;
  wait.condition = [] { return true; };
  if (startNested) {
    startNested(std::move(nested), wait.condition);
  }
  return {};
}

}  // namespace rw
