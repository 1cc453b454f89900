#pragma once

namespace ringway {

/// SIGINT and SIGTERM ask a run to end: every run loop checks `stopRequested()` between frames
/// and returns normally, so the session's destructors flush the preference store exactly as at a
/// normal end. A second signal of either kind ends the process at once (the default action), for
/// a run that is stuck outside its loop.
void installStopSignals();

/// Whether a stop signal has arrived.
[[nodiscard]] bool stopRequested();

/// The signal that asked to stop, or 0.
[[nodiscard]] int stopSignal();

/// The exit status of a run that ended on a stop signal: 128 + its number, as a shell reports a
/// program the signal ended.
[[nodiscard]] int stoppedExitStatus();

/// "SIGINT" or "SIGTERM".
[[nodiscard]] const char* stopSignalName();

/// Forgets an arrived signal (tests).
void clearStopRequest();

}  // namespace ringway
