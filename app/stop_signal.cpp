#include "app/stop_signal.hpp"

#include <atomic>
#include <csignal>

namespace ringway {
namespace {

// Lock-free, so that the handler may write it.
std::atomic<int> arrived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal) {
  arrived.store(signal, std::memory_order_relaxed);
}

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks; the handler then is the default again, so a second one ends the process.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stopRequested() {
  return arrived.load(std::memory_order_relaxed) != 0;
}

int stopSignal() {
  return arrived.load(std::memory_order_relaxed);
}

int stoppedExitStatus() {
  return 128 + stopSignal();
}

const char* stopSignalName() {
  switch (stopSignal()) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "a signal";
  }
}

void clearStopRequest() {
  arrived.store(0, std::memory_order_relaxed);
}

}  // namespace ringway
